#include "ui/board/board_assist.h"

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
        const bool carried = hint.kind == HintKind::PlaceCarried || hint.kind == HintKind::PutDownOutside;
        if (board_.hasFocus()) board_.SetCursor(carried ? hint.to : hint.from);
        board_.ShowMarks(MarkKind::Hint,
                         carried ? std::vector<CursorCell>{hint.to} : std::vector<CursorCell>{hint.from, hint.to});
    }
    announcer_.Announce(HintText(hint));
}

void BoardAssist::Check() {
    const CheckResult result = session_.AskCheck();
    if (result.tiles.empty()) board_.ClearMarks();
    else board_.ShowMarks(MarkKind::Check, result.tiles);
    announcer_.Announce(CheckText(result));
}

// The rules draw the solved board and its result.
void BoardAssist::Solve() {
    const bool solved = session_.Solve(board_);
    announcer_.Announce(SolveText(session_.Game(), solved));
}

}  // namespace flumox
