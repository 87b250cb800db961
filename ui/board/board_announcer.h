#pragma once

#include <QObject>
#include <QString>

#include "game/game_state.h"

namespace flumox {

class BoardWidget;

// Tells screen readers what happens on the board, through the board's
// accessible description: a reader speaks the focused board's description
// when it changes.
class BoardAnnouncer final : public QObject {
    Q_OBJECT

public:
    BoardAnnouncer(BoardWidget& board, const GameState& game);

    // The game as it stands, with how to play; said only when it changed, not
    // on every pointer move.
    void Describe();
    // What a step did, with the status it left. The same words twice (Space on
    // the same empty cell) are still an event of their own.
    void Announce(const QString& said);

signals:
    // A step was told: the description changed, or the same words were
    // posted again as an event of their own.
    void Announced(const QString& description);

private:
    BoardWidget& board_;
    const GameState& game_;
};

}  // namespace flumox
