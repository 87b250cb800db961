#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <QString>

#include "game/choices.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace flumox {

class FocusRing;

// A control's place in its parent, in twips.
struct TwipsRect {
    std::int32_t left, top, width, height;
};

// The panel at the top of the window: the style and size lists with their
// labels, START and END. Every control is made here with its place in twips,
// and placed again in pixels whenever the screen's twips per pixel are known.
class ControlPanel {
public:
    // Makes the panel and its controls as children of `window`; nothing is
    // chosen in the lists yet. `labelFamily` is the labels' font.
    ControlPanel(QWidget* window, const QString& labelFamily);

    // Puts every control where its twips say, in pixels of this screen.
    void Place(std::int16_t twipsX, std::int16_t twipsY);

    QComboBox* ListFor(ChoiceList list) const;

    QFrame* FrMenu = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* CmType = nullptr;
    QLabel* LbWidth = nullptr;
    QComboBox* CmWidth = nullptr;
    QLabel* LbHeight = nullptr;
    QComboBox* CmHeight = nullptr;
    QPushButton* CbStart = nullptr;
    QPushButton* CbEnd = nullptr;
    FocusRing* Ring = nullptr;

private:
    void DescribeControls();
    static void FitCaptions(const std::vector<std::pair<QLabel*, int>>& captions);

    std::vector<std::pair<QWidget*, TwipsRect>> places_;
};

}  // namespace flumox
