#pragma once

#include <QObject>

class QMenu;
class QWidget;

namespace flumox {

class BoardAssist;
class BoardWidget;

// The window's context menu: Hint, Check and Solve, each with a key that
// works anywhere in the window. It opens on a right-click outside the board
// (on the panel or the window's background; on the board every button picks
// up and puts down, so the board never opens it) and from the keyboard with
// the Menu key or Shift+F10, wherever the focus is.
class GameMenu final : public QObject {
    Q_OBJECT

public:
    GameMenu(QWidget& window, BoardWidget& board, BoardAssist& assist);

    // The menu itself, for entries of other parts of the window.
    QMenu& Menu() { return *menu_; }

    // Opened from the keyboard: at the board's cursor while the board has
    // the focus, else under the control that has it.
    void PopUpForKeyboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    BoardWidget& board_;
    QMenu* menu_;
};

}  // namespace flumox
