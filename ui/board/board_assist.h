#pragma once

#include <QObject>

namespace flumox {

class BoardAnnouncer;
class BoardWidget;
class GameSession;

// Hint, check and solve on the board: each asks the session, marks the board
// where there is something to show, and says the outcome to screen readers.
// While the board has the keyboard's focus, a hint also takes the cursor to
// the cell to act on next (the tile, or where the carried tile goes), so that
// Space follows it. The board's own letters for them come here too.
class BoardAssist final : public QObject {
    Q_OBJECT

public:
    BoardAssist(BoardWidget& board, GameSession& session, BoardAnnouncer& announcer);

    void Hint();
    void Check();
    void Solve();

private:
    BoardWidget& board_;
    GameSession& session_;
    BoardAnnouncer& announcer_;
};

}  // namespace flumox
