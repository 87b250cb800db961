#pragma once

#include <QDialog>

class QTextBrowser;

namespace flumox {

// "How to play": the rules in a few lines, the results, the mouse and the
// keys. Not modal, so the game goes on beside it; Esc closes only this window.
// It fits the screen it shows on, and its text scrolls.
class HelpWindow final : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // As wide as 60 characters of its text and as tall as the text, each no
    // larger than the available area of the screen: the text scrolls where
    // it is longer.
    void FitToScreen();

    QTextBrowser* text_ = nullptr;
};

}  // namespace flumox
