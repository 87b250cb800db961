#pragma once

#include <QDialog>

namespace flumox {

// "How to play": the rules in a few lines, the results, the mouse and the
// keys. Not modal, so the game goes on beside it; Esc closes only this window.
class HelpWindow final : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);
};

}  // namespace flumox
