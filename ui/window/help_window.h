#pragma once

#include <QDialog>

class QLabel;
class QScrollArea;

namespace flumox {

// "How to play": the rules in a few lines, the results, the mouse and the
// keys. Not modal, so the game goes on beside it; Esc closes only this window.
// It fits the screen and scrolls its text.
class HelpWindow final : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // As wide as 60 characters of its text, as tall as the text: each no
    // larger than the available area of the screen, the text scrolling
    // where it is longer.
    void FitToScreen();

    QLabel* text_ = nullptr;
    QScrollArea* scroll_ = nullptr;
};

}  // namespace flumox
