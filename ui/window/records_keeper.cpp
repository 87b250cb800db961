/*
 * Adds "Records…" to the window, with its key, and to the game menu. It opens one records window,
 * made on first use and parented to the game window. It also watches the window's show, hide and
 * state changes, so the session's record knows whether the window is on view.
 */
#include "ui/window/records_keeper.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

#include "session/game_session.h"
#include "ui/dialogs/records_window.h"
#include "ui/shared/key_table.h"
#include "ui/window/game_menu.h"

namespace flumox {

RecordsKeeper::RecordsKeeper(QWidget& window, GameSession& session, GameMenu& menu)
    : QObject(&window), window_(window), session_(session) {
    auto* open = new QAction(tr("&Records…"), this);
    open->setObjectName(QStringLiteral("ShowRecords"));
    open->setShortcuts(KeySequences(RowFor(KeyAction::ShowRecords)));
    open->setShortcutContext(Qt::WindowShortcut);
    connect(open, &QAction::triggered, this, &RecordsKeeper::ShowRecords);
    window.addAction(open);
    menu.AddSeparatedEntry(open);
    window.installEventFilter(this);
}

void RecordsKeeper::ShowRecords() {
    if (!records_) records_ = new RecordsWindow(session_, &window_);
    // An open records window is refreshed to the current records, then raised and activated so
    // that it takes the focus.
    if (records_->isVisible()) records_->Refresh();
    records_->show();
    records_->raise();
    records_->activateWindow();
}

bool RecordsKeeper::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            // The state is read from the window as it now is, not from the event, so a show, a
            // hide, a minimise and a restore all reach the same answer.
            session_.Record().SetShown(window_.isVisible() && !window_.isMinimized());
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace flumox
