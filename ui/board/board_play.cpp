#include "ui/board/board_play.h"

#include <utility>

#include "game/pixel.h"
#include "session/game_session.h"
#include "ui/board/board_announcer.h"
#include "ui/board/board_status.h"
#include "ui/board/board_widget.h"

namespace flumox {

// Mouse and keyboard alike: the board view reports both as the pointer's
// events, and each goes through the session, which keeps the steps to undo.
BoardPlay::BoardPlay(BoardWidget& board, GameSession& session)
    : QObject(&board), board_(board), session_(session), announcer_(new BoardAnnouncer(board, session.Game())) {
    connect(announcer_, &BoardAnnouncer::Announced, this, &BoardPlay::Announced);
    const auto cellAt = [this](QPointF at) {
        const std::int16_t cellSize = session_.Game().CellSize;
        return std::pair{CellFromPixel(at.y(), cellSize), CellFromPixel(at.x(), cellSize)};
    };
    connect(&board, &BoardWidget::Pressed, this, [this, cellAt](QPointF at) {
        const GameState before = session_.Game();
        session_.PickUp(board_, at.x(), at.y());
        const auto [row, col] = cellAt(at);
        announcer_->Announce(PressText(before, session_.Game(), row, col));
    });
    connect(&board, &BoardWidget::Moved, this, [this](QPointF at) { session_.DragTo(board_, at.x(), at.y()); });
    connect(&board, &BoardWidget::Released, this, [this, cellAt](QPointF at) {
        const GameState before = session_.Game();
        session_.Drop(board_, at.x(), at.y());
        const auto [row, col] = cellAt(at);
        announcer_->Announce(ReleaseText(before, session_.Game(), row, col));
    });
    connect(&board, &BoardWidget::DoubleClicked, this, [this] {
        if (session_.RestartIfFinished(board_)) announcer_->Announce(NewGameText(session_.Game()));
    });
    connect(&board, &BoardWidget::CursorMoved, this,
            [this](int row, int col) { announcer_->Announce(CursorText(session_.Game(), row, col)); });
}

void BoardPlay::Undo() { StepThroughHistory(&GameSession::Undo, &UndoText); }

void BoardPlay::Redo() { StepThroughHistory(&GameSession::Redo, &RedoText); }

// The session changes the game undrawn; only what changed is drawn again.
void BoardPlay::StepThroughHistory(bool (GameSession::*step)(), QString (*said)(const GameState&)) {
    const GameState before = session_.Game();
    if (!(session_.*step)()) return;
    board_.RedrawChanged(before);
    announcer_->Announce(said(session_.Game()));
}

}  // namespace flumox
