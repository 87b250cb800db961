/*
 * Connects the board's hint and check requests to the session, marks the cells the answer names
 * and hands the matching words to the announcer. Solve is not connected here and is called from
 * elsewhere.
 */
#include "ui/board/board_assist.h"

#include "ui/board/board_status.h"

#include "session/game_session.h"
#include "ui/board/assist_texts.h"
#include "ui/board/board_announcer.h"
#include "ui/board/board_widget.h"

namespace flumox {

BoardAssist::BoardAssist(BoardWidget& board, GameSession& session, BoardAnnouncer& announcer)
    : QObject(&board), board_(board), session_(session), announcer_(announcer) {
    connect(&board, &BoardWidget::HintAsked, this, &BoardAssist::Hint);
    connect(&board, &BoardWidget::CheckAsked, this, &BoardAssist::Check);
}

void BoardAssist::Hint() {
    const flumox::Hint hint = session_.AskHint();
    if (Reveals(hint.kind)) {
        // With a tile in hand only its target matters, so the cursor and the single mark go there;
        // otherwise both the tile's cell and its target are marked and the cursor goes to the
        // tile.
        const bool carried = hint.kind == HintKind::PlaceCarried || hint.kind == HintKind::PutDownOutside;
        if (board_.hasFocus()) board_.SetCursor(carried ? hint.to : hint.from);
        board_.ShowMarks(MarkKind::Hint,
                         carried ? std::vector<CursorCell>{hint.to} : std::vector<CursorCell>{hint.from, hint.to});
    }
    announcer_.Announce(HintText(hint));
}

void BoardAssist::Check() {
    const CheckResult result = session_.AskCheck();
    // With no tiles to show, earlier marks are cleared rather than left standing.
    if (result.tiles.empty()) board_.ClearMarks();
    else board_.ShowMarks(MarkKind::Check, result.tiles);
    announcer_.Announce(CheckText(result));
}

// The rules draw the solved board and its result.
void BoardAssist::Solve() {
    const bool solved = session_.Solve(board_);
    QString said = SolveText(session_.Game(), solved);
    // A solved game's result is said with its time and moves, as after a drop.
    if (solved && IsResult(session_.Game().Remain))
        said += QLatin1Char(' ') + TallyText(session_.Record().Elapsed(), session_.Record().Moves());
    announcer_.Announce(said);
}

}  // namespace flumox
