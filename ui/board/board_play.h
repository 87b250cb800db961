#pragma once

#include <QObject>
#include <QString>

#include "game/game_state.h"

namespace flumox {

class BoardAnnouncer;
class BoardWidget;
class GameSession;

// Play on the board: the board view's pointer and keyboard events go to the
// session's moves, undo and redo draw what they changed, and every step is
// told to screen readers.
class BoardPlay final : public QObject {
    Q_OBJECT

public:
    BoardPlay(BoardWidget& board, GameSession& session);

    void Undo();
    void Redo();
    BoardAnnouncer& Announcer() { return *announcer_; }

signals:
    void Announced(const QString& said);

private:
    using StepWords = QString (*)(const GameState& before, const GameState& after);
    void StepThroughHistory(bool (GameSession::*step)(), StepWords said, QString (*nothing)());
    // A step's words, with the game's time and moves when it put a result on show.
    QString WithTally(const QString& said, const GameState& before);

    BoardWidget& board_;
    GameSession& session_;
    BoardAnnouncer* announcer_;
};

}  // namespace flumox
