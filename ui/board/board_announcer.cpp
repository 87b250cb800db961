#include "ui/board/board_announcer.h"

#include <QAccessible>

#include "ui/board/board_status.h"
#include "ui/board/board_widget.h"

namespace flumox {

BoardAnnouncer::BoardAnnouncer(BoardWidget& board, const GameState& game)
    : QObject(&board), board_(board), game_(game) {}

void BoardAnnouncer::Describe() {
    const QString description =
        tr("Drag the tiles into the play area in the middle until every pipe end meets another.") + QLatin1Char(' ') +
        BoardStatusText(game_);
    if (board_.accessibleDescription() != description) board_.setAccessibleDescription(description);
}

void BoardAnnouncer::Announce(const QString& said) {
    if (said.isEmpty()) return;
    const QString description = AnnouncedStatus(said, game_);
    if (board_.accessibleDescription() != description) {
        board_.setAccessibleDescription(description);  // posts DescriptionChanged itself
    } else {
        QAccessibleEvent changed(&board_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    emit Announced(description);
}

}  // namespace flumox
