#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace flumox {

class BoardAssist;
class BoardWidget;

// The window's context menu: Hint, Check and Solve, each with a key that
// works anywhere in the window, and the entries other parts add (Records). It opens on a right-click outside the board
// (on the panel or the window's background; on the board every button picks
// up and puts down, so the board never opens it) and from the keyboard with
// the Menu key or Shift+F10, wherever the focus is.
class GameMenu final : public QObject {
    Q_OBJECT

public:
    GameMenu(QWidget& window, BoardWidget& board, BoardAssist& assist);

    // An entry of another part of the window, after a separator, at the end.
    void AddSeparatedEntry(QAction* action);

    // The menu itself, made when first asked for: the entries' keys work
    // without it, and a start that never opens it does not pay for it.
    QMenu& Menu();

    // Opened from the keyboard: at the board's cursor while the board has
    // the focus, else under the control that has it.
    void PopUpForKeyboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    BoardWidget& board_;
    QList<QAction*> entries_;  // a null entry stands for a separator
    QMenu* menu_ = nullptr;
};

}  // namespace flumox
