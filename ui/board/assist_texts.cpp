#include "ui/board/assist_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/board/board_status.h"

namespace flumox {
namespace {

QString Name(CursorCell cell) { return CellName(cell.row, cell.col); }

}  // namespace

QString HintText(const Hint& hint) {
    const QString tile = CellCodeText(hint.tile);
    switch (hint.kind) {
        case HintKind::Place:
            //: %1 a tile ("tile with pipes right and down"), %2 and %3 cells ("row 2, column 15").
            return QCoreApplication::translate("Board", "Hint: the %1 on %2 belongs on %3.")
                .arg(tile, Name(hint.from), Name(hint.to));
        case HintKind::MoveOut:
            //: %1 a tile, %2 its cell, %3 a free cell outside the play area.
            return QCoreApplication::translate(
                       "Board",
                       "Hint: the play area is full and the %1 on %2 is not where it was built: "
                       "take it out, for instance to %3.")
                .arg(tile, Name(hint.from), Name(hint.to));
        case HintKind::PlaceCarried:
            //: %1 the tile in hand ("tile with pipe up"), %2 a cell.
            return QCoreApplication::translate("Board", "Hint: the carried %1 belongs on %2.").arg(tile, Name(hint.to));
        case HintKind::PutDownOutside:
            //: %1 the tile in hand, %2 a free cell outside the play area.
            return QCoreApplication::translate("Board",
                                               "Hint: the carried %1 belongs on none of the empty slots: "
                                               "put it down outside the play area, for instance on %2.")
                .arg(tile, Name(hint.to));
        case HintKind::Finished:
            return QCoreApplication::translate(
                "Board", "Nothing to hint: the game is finished. Press Enter or double-click for a new game.");
        case HintKind::Nothing: break;
    }
    return QCoreApplication::translate("Board", "No hint: these tiles cannot make the layout that was built.");
}

QString CheckText(const CheckResult& result) {
    if (result.placedTiles == 0)
        return QCoreApplication::translate("Board", "Check: no tile lies in the play area yet.");
    if (result.failingEnds == 0) return QCoreApplication::translate("Board", "Check: all placed pipes meet.");
    QStringList cells;
    for (const CursorCell cell : result.tiles) cells << Name(cell);
    const QString where = cells.join(QStringLiteral("; "));
    //: %1 the cell of the tile ("row 7, column 7").
    if (result.failingEnds == 1)
        return QCoreApplication::translate("Board", "Check: 1 pipe end meets nothing, on %1.").arg(where);
    //: %n pipe ends, %1 the cells of their tiles ("row 7, column 7; row 8, column 9").
    return QCoreApplication::translate("Board", "Check: %n pipe ends meet nothing, on %1.", nullptr, result.failingEnds)
        .arg(where);
}

QString SolveText(const GameState& after, bool solved) {
    if (!solved) return QCoreApplication::translate("Board", "Nothing to solve: the tiles lie as they were built.");
    const QString solvedText = QCoreApplication::translate("Board", "Solved: every tile lies where it was built.");
    const QString result = ResultText(after);
    return result.isEmpty() ? solvedText : solvedText + QLatin1Char(' ') + result;
}

}  // namespace flumox
