/*
 * Builds the board's status sentence: a result text, or the count of tiles outside the play area
 * and whether one is in hand.
 */
#include "ui/board_status.h"

#include <QCoreApplication>

namespace flumox {

QString BoardStatusText(const GameState& game) {
    // ResultClear is tested first so it keeps its own text; any other result reads as Perfect.
    if (game.Remain == ResultClear)
        return QCoreApplication::translate("Board", "CLEAR!! Every pipe fits. Double-click for a new game.");
    if (IsResult(game.Remain))
        return QCoreApplication::translate("Board",
                                           "Perfect!! The tiles lie as they were built. Double-click for a new game.");
    QString text = game.Remain == 1
                       ? QCoreApplication::translate("Board", "1 tile left outside the play area.")
                       : QCoreApplication::translate("Board", "%1 tiles left outside the play area.").arg(game.Remain);
    if (game.Dragging) text += QCoreApplication::translate("Board", " One tile in hand.");
    return text;
}

}  // namespace flumox
