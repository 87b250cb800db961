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
        announcer_->Announce(WithTally(ReleaseText(before, session_.Game(), row, col), before));
    });
    connect(&board, &BoardWidget::DoubleClicked, this, [this] {
        if (session_.RestartIfFinished(board_)) announcer_->Announce(NewGameText(session_.Game()));
    });
    // The cursor's cell is spoken as it takes the focus; the board's own
    // keys that change nothing (the edge, N, R) are said in words.
    connect(&board, &BoardWidget::CursorMoved, announcer_, &BoardAnnouncer::Describe);
    connect(&board, &BoardWidget::Told, announcer_, &BoardAnnouncer::Announce);
    connect(&board, &BoardWidget::StatusAsked, this, [this](int row, int col) {
        PlayRecords& record = session_.Record();
        announcer_->Announce(StatusReport(session_.Game(), row, col, TallyText(record.Elapsed(), record.Moves())));
    });
}

QString BoardPlay::WithTally(const QString& said, const GameState& before) {
    const GameState& after = session_.Game();
    if (IsResult(before.Remain) || !IsResult(after.Remain) || after.Dragging) return said;
    PlayRecords& record = session_.Record();
    return said + QLatin1Char(' ') + TallyText(record.Elapsed(), record.Moves());
}

void BoardPlay::Undo() { StepThroughHistory(&GameSession::Undo, &UndoText, &NothingToUndoText); }

void BoardPlay::Redo() { StepThroughHistory(&GameSession::Redo, &RedoText, &NothingToRedoText); }

// The session changes the game undrawn; only what changed is drawn again. A
// tile carried is only put back, and that is what is said.
void BoardPlay::StepThroughHistory(bool (GameSession::*step)(), StepWords said, QString (*nothing)()) {
    const GameState before = session_.Game();
    if (!(session_.*step)()) {
        announcer_->Announce(nothing());
        return;
    }
    board_.RedrawChanged(before);
    announcer_->Announce(before.Dragging ? PutBackText(before) : WithTally(said(before, session_.Game()), before));
}

}  // namespace flumox
