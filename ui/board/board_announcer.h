#pragma once

#include <QObject>
#include <QString>

#include "game/game_state.h"

namespace flumox {

class Announcer;
class BoardWidget;

// Tells screen readers what happens on the board: each step is spoken as a
// notification, whatever has the focus (Orca speaks a notification as it
// shows, once, also the same words twice); the board's description keeps
// the status for a reader that asks.
class BoardAnnouncer final : public QObject {
    Q_OBJECT

public:
    BoardAnnouncer(BoardWidget& board, const GameState& game);

    // The game as it stands, with how to play; said only when it changed, not
    // on every pointer move.
    void Describe();
    // What a step did, spoken once; the description follows the game.
    void Announce(const QString& said);

signals:
    // A step was told to screen readers, in these words.
    void Announced(const QString& said);

private:
    BoardWidget& board_;
    const GameState& game_;
    Announcer* notification_;
};

}  // namespace flumox
