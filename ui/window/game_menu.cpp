#include "ui/window/game_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

#include "ui/board/board_assist.h"
#include "ui/board/board_widget.h"
#include "ui/shared/key_table.h"

namespace flumox {
namespace {

struct MenuEntry {
    const char* text;
    KeyAction key;
    void (BoardAssist::*action)();
};

const MenuEntry Entries[] = {
    //: Hint, Check and Solve are named alike in the menu, the help and what is
    //: said: see translations/glossary-<language>.md.
    {QT_TRANSLATE_NOOP("GameMenu", "&Hint"), KeyAction::Hint, &BoardAssist::Hint},
    {QT_TRANSLATE_NOOP("GameMenu", "&Check"), KeyAction::Check, &BoardAssist::Check},
    {QT_TRANSLATE_NOOP("GameMenu", "&Solve"), KeyAction::Solve, &BoardAssist::Solve},
};

}  // namespace

GameMenu::GameMenu(QWidget& window, BoardWidget& board, BoardAssist& assist)
    : QObject(&window), window_(window), board_(board) {
    for (const MenuEntry& entry : Entries) {
        auto* action = new QAction(QCoreApplication::translate("GameMenu", entry.text), this);
        entries_ << action;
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

void GameMenu::AddSeparatedEntry(QAction* action) {
    entries_ << nullptr << action;
    if (menu_) {
        menu_->addSeparator();
        menu_->addAction(action);
    }
}

QMenu& GameMenu::Menu() {
    if (!menu_) {
        menu_ = new QMenu(&window_);
        menu_->setObjectName(QStringLiteral("GameMenu"));
        for (QAction* entry : entries_) {
            if (entry) menu_->addAction(entry);
            else menu_->addSeparator();
        }
    }
    return *menu_;
}

// Opened from the keyboard, the menu stands on its first entry, as a menu
// bar's menu does: the arrows start from there, and a screen reader hears
// the menu open with the entry it is on (with no entry current, it hears
// nothing until an arrow moves).
void GameMenu::PopUpForKeyboard() {
    QPoint at;
    if (board_.hasFocus()) {
        const QRect cell = board_.CellRect(board_.Cursor().row, board_.Cursor().col);
        at = board_.mapToGlobal(cell.bottomLeft());
    } else {
        const QWidget* focused = window_.focusWidget() ? window_.focusWidget() : &window_;
        at = focused->mapToGlobal(QPoint(0, focused->height()));
    }
    QMenu& menu = Menu();
    menu.popup(at);
    if (!menu.actions().isEmpty()) menu.setActiveAction(menu.actions().first());
}

// A right-click anywhere outside the board comes up to the window.
bool GameMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, event);
    auto* request = static_cast<QContextMenuEvent*>(event);
    if (request->reason() == QContextMenuEvent::Mouse) Menu().popup(request->globalPos());
    else PopUpForKeyboard();
    return true;
}

}  // namespace flumox
