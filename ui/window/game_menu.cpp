#include "ui/window/game_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

#include "ui/board/board_assist.h"
#include "ui/board/board_widget.h"
#include "ui/window/key_table.h"

namespace flumox {
namespace {

struct MenuEntry {
    const char* text;
    KeyAction key;
    void (BoardAssist::*action)();
};

const MenuEntry Entries[] = {
    {QT_TRANSLATE_NOOP("GameMenu", "&Hint"), KeyAction::Hint, &BoardAssist::Hint},
    {QT_TRANSLATE_NOOP("GameMenu", "&Check"), KeyAction::Check, &BoardAssist::Check},
    {QT_TRANSLATE_NOOP("GameMenu", "&Solve"), KeyAction::Solve, &BoardAssist::Solve},
};

}  // namespace

GameMenu::GameMenu(QWidget& window, BoardWidget& board, BoardAssist& assist)
    : QObject(&window), window_(window), board_(board), menu_(new QMenu(&window)) {
    menu_->setObjectName(QStringLiteral("GameMenu"));
    for (const MenuEntry& entry : Entries) {
        QAction* action = menu_->addAction(QCoreApplication::translate("GameMenu", entry.text));
        action->setShortcuts(KeySequences(RowFor(entry.key)));
        action->setShortcutContext(Qt::WindowShortcut);
        // On the window too, so that the key works while the menu is closed.
        window.addAction(action);
        connect(action, &QAction::triggered, &assist, entry.action);
    }
    auto* menuKeys = new QShortcut(&window);
    menuKeys->setKeys(KeySequences(RowFor(KeyAction::ShowMenu)));
    connect(menuKeys, &QShortcut::activated, this, &GameMenu::PopUpForKeyboard);
    // Every button on the board picks up and puts down; none opens a menu.
    board.setContextMenuPolicy(Qt::PreventContextMenu);
    window.installEventFilter(this);
}

void GameMenu::PopUpForKeyboard() {
    if (board_.hasFocus()) {
        const QRect cell = board_.CellRect(board_.Cursor().row, board_.Cursor().col);
        menu_->popup(board_.mapToGlobal(cell.bottomLeft()));
        return;
    }
    const QWidget* focused = window_.focusWidget() ? window_.focusWidget() : &window_;
    menu_->popup(focused->mapToGlobal(QPoint(0, focused->height())));
}

// A right-click anywhere outside the board comes up to the window.
bool GameMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, event);
    auto* request = static_cast<QContextMenuEvent*>(event);
    if (request->reason() == QContextMenuEvent::Mouse) menu_->popup(request->globalPos());
    else PopUpForKeyboard();
    return true;
}

}  // namespace flumox
