/*
 * Keeps the board's accessible description as the playing instructions plus the current status,
 * and speaks each step through an Announcer placed on the board's top-level window. Announce
 * refreshes the description before it speaks.
 */
#include "ui/board/board_announcer.h"

#include "ui/board/announcer.h"
#include "ui/board/board_status.h"
#include "ui/board/board_widget.h"

namespace flumox {

BoardAnnouncer::BoardAnnouncer(BoardWidget& board, const GameState& game)
    : QObject(&board), board_(board), game_(game), notification_(new Announcer(board.window())) {}

void BoardAnnouncer::Describe() {
    const QString description =
        tr("Drag the tiles into the play area in the middle until every pipe end meets another.") + QLatin1Char(' ') +
        BoardStatusText(game_);
    // Set only when the text changed, so an unchanged status sends no update.
    if (board_.accessibleDescription() != description) board_.setAccessibleDescription(description);
}

void BoardAnnouncer::Announce(const QString& said) {
    Describe();
    // Empty words still refresh the description but say nothing and emit nothing.
    if (said.isEmpty()) return;
    notification_->Say(said);
    emit Announced(said);
}

}  // namespace flumox
