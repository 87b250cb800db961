#include "ui/board/board_status.h"

#include <algorithm>
#include <array>
#include <climits>

#include <QCoreApplication>

#include "game/joins.h"

namespace flumox {
namespace {

// For the texts marked in the tables below; the literal texts call
// QCoreApplication::translate themselves, where lupdate finds them.
QString Translated(const char* text) { return QCoreApplication::translate("Board", text); }
QString Translated(const char* const (&text)[2]) { return QCoreApplication::translate("Board", text[0], text[1]); }

// One text per tile code, the pipe ends in the order of the link bits: right,
// down, left, up. Whole phrases, so that a translation can order them freely.
constexpr std::array<const char*, LastTile + 1> TileWords{{
    QT_TRANSLATE_NOOP("Board", "tile without pipes"),
    QT_TRANSLATE_NOOP("Board", "tile with pipe right"),
    QT_TRANSLATE_NOOP("Board", "tile with pipe down"),
    QT_TRANSLATE_NOOP("Board", "tile with pipes right and down"),
    QT_TRANSLATE_NOOP("Board", "tile with pipe left"),
    QT_TRANSLATE_NOOP("Board", "tile with pipes right and left"),
    QT_TRANSLATE_NOOP("Board", "tile with pipes down and left"),
    QT_TRANSLATE_NOOP("Board", "tile with pipes right, down and left"),
    QT_TRANSLATE_NOOP("Board", "tile with pipe up"),
    QT_TRANSLATE_NOOP("Board", "tile with pipes right and up"),
    QT_TRANSLATE_NOOP("Board", "tile with pipes down and up"),
    QT_TRANSLATE_NOOP("Board", "tile with pipes right, down and up"),
    QT_TRANSLATE_NOOP("Board", "tile with pipes left and up"),
    QT_TRANSLATE_NOOP("Board", "tile with pipes right, left and up"),
    QT_TRANSLATE_NOOP("Board", "tile with pipes down, left and up"),
    QT_TRANSLATE_NOOP("Board", "tile with pipes right, down, left and up"),
}};

// A text with a count: the translation's plural form, or without one the
// English source's: "(s)" after a noun reads as "s" but for one.
QString Counted(const char* text, std::uint64_t count) {
    const int n = static_cast<int>(std::min<std::uint64_t>(count, INT_MAX));
    QString said = QCoreApplication::translate("Board", text, nullptr, n);
    if (said == QString::fromLatin1(text).replace(QLatin1String("%n"), QString::number(n)))
        said.replace(QLatin1String("(s)"), n == 1 ? QString() : QStringLiteral("s"));
    return said;
}

QString Joined(QStringList parts) {
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

// Why a release left the tile carried: off the board or onto a tile.
QString RefusalText(const GameState& game, int row, int col) {
    if (!IsOnBoard(row, col)) return QCoreApplication::translate("Board", "Cannot drop here: off the board.");
    return QCoreApplication::translate("Board", "Cannot drop here: %1 lies on %2.")
        .arg(CellCodeText(game.Board[row][col]), CellName(row, col));
}

// The status in its two parts: the tiles left or the result, and a tile in hand.
QString CountOrResult(const GameState& game) {
    if (IsResult(game.Remain)) return ResultText(game);
    return TilesLeftText(game);
}

QString InHand(const GameState& game) {
    return game.Dragging ? QCoreApplication::translate("Board", "One tile in hand.") : QString();
}

QString PlaceText(const GameState& game, int row, int col) {
    return IsInsideArea(game, row, col) ? QCoreApplication::translate("Board", "in the play area")
                                        : QCoreApplication::translate("Board", "outside the play area");
}

// The sides by name, in the order of the link bits, as a pipe end and as a neighbour.
// Each with what it names, for the translator: the same English word may
// need two.
constexpr const char* SideWords[4][2] = {
    QT_TRANSLATE_NOOP3("Board", "right", "the side of a pipe end"),
    QT_TRANSLATE_NOOP3("Board", "down", "the side of a pipe end"),
    QT_TRANSLATE_NOOP3("Board", "left", "the side of a pipe end"),
    QT_TRANSLATE_NOOP3("Board", "up", "the side of a pipe end"),
};
constexpr const char* NeighbourWords[4][2] = {
    QT_TRANSLATE_NOOP3("Board", "right", "where a neighbouring cell lies"),
    QT_TRANSLATE_NOOP3("Board", "below", "where a neighbouring cell lies"),
    QT_TRANSLATE_NOOP3("Board", "left", "where a neighbouring cell lies"),
    QT_TRANSLATE_NOOP3("Board", "above", "where a neighbouring cell lies"),
};

// %1 is a pipe end's side ("right"): what it would meet on that cell.
constexpr const char* MeetsWords[] = {
    QT_TRANSLATE_NOOP("Board", "%1 meets a pipe"),
    QT_TRANSLATE_NOOP("Board", "%1 does not meet: no pipe there"),
    QT_TRANSLATE_NOOP("Board", "%1 open"),
    QT_TRANSLATE_NOOP("Board", "%1 does not meet: leads out of the play area"),
};

// A full play area whose tiles do not all fit, in words; empty otherwise.
QString NoFitText(const GameState& game) {
    if (game.Remain != 0 || game.Dragging) return {};
    const int unmet = UnmetJoins(game);
    if (unmet == 0) return {};
    return unmet == 1 ? QCoreApplication::translate("Board", "Every tile is in, but 1 join does not meet.")
                      : QCoreApplication::translate("Board", "Every tile is in, but %1 joins do not meet.").arg(unmet);
}

}  // namespace

//: A cell of the board, counted from 1 at the top-left corner.
QString CellName(int row, int col) {
    //: How a cell is named, and how that name is set into the sentences
    //: around it: see translations/glossary-<language>.md.
    return QCoreApplication::translate("Board", "row %1, column %2").arg(row + 1).arg(col + 1);
}

QString BoardStatusText(const GameState& game) { return Joined({CountOrResult(game), InHand(game)}); }

QString CellCodeText(CellCode code) {
    if (IsTile(code)) return Translated(TileWords[code]);
    return code == CellSlot ? QCoreApplication::translate("Board", "empty slot")
                            : QCoreApplication::translate("Board", "empty");
}

QString CellText(const GameState& game, int row, int col) {
    if (!IsOnBoard(row, col)) return QCoreApplication::translate("Board", "off the board");
    //: %1 is a cell ("row 3, column 4"), %2 what lies there ("empty slot").
    return QCoreApplication::translate("Board", "%1: %2").arg(CellName(row, col), CellCodeText(game.Board[row][col]));
}

QString CarriedText(const GameState& game) {
    if (!game.Dragging) return {};
    return QCoreApplication::translate("Board", "Carrying %1.").arg(CellCodeText(game.HeldTile));
}

QString TilesLeftText(const GameState& game) {
    if (IsResult(game.Remain)) return {};
    if (const QString noFit = NoFitText(game); !noFit.isEmpty()) return noFit;
    if (game.Remain == 0 && game.Dragging && game.HeldTile > 0)
        return QCoreApplication::translate("Board", "The last tile to place is in hand.");
    return game.Remain == 1
               ? QCoreApplication::translate("Board", "1 tile left outside the play area.")
               : QCoreApplication::translate("Board", "%1 tiles left outside the play area.").arg(game.Remain);
}

QString CellReport(const GameState& game, int row, int col) {
    if (!IsOnBoard(row, col)) return QCoreApplication::translate("Board", "off the board");
    //: %1 is a cell and what lies there ("row 3, column 4: empty slot"), %2 "in the play area" or "outside the play
    //: area".
    return Joined(
        {QCoreApplication::translate("Board", "%1, %2.").arg(CellText(game, row, col), PlaceText(game, row, col)),
         FitText(game, row, col)});
}

QString FitText(const GameState& game, int row, int col) {
    if (!game.Dragging || !IsOnBoard(row, col) || !IsInsideArea(game, row, col) || game.Board[row][col] != CellSlot)
        return {};
    const CellCode links = LinksOf(game.HeldTile);
    QStringList ends;
    for (std::size_t side = 0; side < Sides.size(); ++side) {
        if (!(links & Sides[side])) continue;
        const auto meets = static_cast<std::size_t>(EndAt(game, row, col, Sides[side]));
        ends << Translated(MeetsWords[meets]).arg(Translated(SideWords[side]));
    }
    // A pipe end of a placed neighbour that the carried tile would leave open.
    for (std::size_t side = 0; side < Sides.size(); ++side) {
        if ((links & Sides[side]) || EndAt(game, row, col, Sides[side]) != EndMeets::Pipe) continue;
        ends << QCoreApplication::translate("Board", "a pipe from %1 is not met").arg(Translated(NeighbourWords[side]));
    }
    if (ends.isEmpty()) return QCoreApplication::translate("Board", "The carried tile has no pipes.");
    return QCoreApplication::translate("Board", "The carried tile here: %1.").arg(ends.join(QStringLiteral(", ")));
}

QString NeighboursText(const GameState& game, int row, int col) {
    QStringList around;
    for (std::size_t side : {std::size_t{3}, std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
        const int nextRow = RowBeyond(row, Sides[side]);
        const int nextCol = ColBeyond(col, Sides[side]);
        const QString what = IsOnBoard(nextRow, nextCol) ? CellCodeText(game.Board[nextRow][nextCol])
                                                         : QCoreApplication::translate("Board", "off the board");
        //: %1 is a direction ("above"), %2 what lies there ("empty slot").
        around << QCoreApplication::translate("Board", "%1, %2").arg(Translated(NeighbourWords[side]), what);
    }
    return QCoreApplication::translate("Board", "Around %1: %2.")
        .arg(CellName(row, col), around.join(QStringLiteral("; ")));
}

QString StatusReport(const GameState& game, int row, int col, const QString& tally) {
    return Joined({CountOrResult(game), tally, CarriedText(game),
                   QCoreApplication::translate("Board", "Cursor on %1").arg(CellReport(game, row, col))});
}

QString DurationText(std::chrono::milliseconds elapsed) {
    return DurationText(static_cast<std::uint64_t>(std::max<std::int64_t>(elapsed.count(), 0)));
}

QString DurationText(std::uint64_t elapsedMs) {
    const std::uint64_t seconds = elapsedMs / 1000;
    const QString secondsText = Counted(QT_TRANSLATE_N_NOOP("Board", "%n second(s)"), seconds % 60);
    if (seconds < 60) return secondsText;
    const QString minutesText = Counted(QT_TRANSLATE_N_NOOP("Board", "%n minute(s)"), seconds / 60 % 60);
    //: A time: "1 minute 5 seconds".
    if (seconds < 3600)
        return QCoreApplication::translate("Board", "%1 %2", "minutes, seconds").arg(minutesText, secondsText);
    //: A time: "2 hours 0 minutes 3 seconds".
    return QCoreApplication::translate("Board", "%1 %2 %3", "hours, minutes, seconds")
        .arg(Counted(QT_TRANSLATE_N_NOOP("Board", "%n hour(s)"), seconds / 3600), minutesText, secondsText);
}

QString TallyText(std::chrono::milliseconds elapsed, std::uint32_t moves) {
    return Counted(QT_TRANSLATE_N_NOOP("Board", "Time %1, %n move(s)."), moves).arg(DurationText(elapsed));
}

QString EdgeText(const GameState& game, int row, int col) {
    return Joined({QCoreApplication::translate("Board", "Edge of the board."), CellReport(game, row, col)});
}

QString WrappedText() { return QCoreApplication::translate("Board", "Wrapped to the top of the board."); }

QString NothingToFindText(bool tiles) {
    return tiles ? QCoreApplication::translate("Board", "No tile left outside the play area.")
                 : QCoreApplication::translate("Board", "No empty slot in the play area.");
}

QString PressText(const GameState& before, const GameState& after, int row, int col) {
    if (before.Dragging || !after.Dragging)
        return QCoreApplication::translate("Board", "Nothing to pick up: %1.").arg(CellText(after, row, col));
    const QString resultOff = IsResult(before.Remain) ? QCoreApplication::translate("Board", "Result taken off.")
                                                      : QString();
    return Joined({resultOff,
                   QCoreApplication::translate("Board", "Picked up %1 from %2.")
                       .arg(CellCodeText(after.HeldTile), CellName(row, col)),
                   TilesLeftText(after)});
}

QString ReleaseText(const GameState& before, const GameState& after, int row, int col) {
    if (!before.Dragging) return {};
    if (after.Dragging) return Joined({RefusalText(after, row, col), CarriedText(after)});
    return Joined({QCoreApplication::translate("Board", "Put down %1 on %2.")
                       .arg(CellCodeText(before.HeldTile), CellName(row, col)),
                   IsResult(after.Remain) ? ResultText(after) : TilesLeftText(after)});
}

QString ResultText(const GameState& game) {
    if (game.Remain == ResultClear)
        return QCoreApplication::translate("Board",
                                           "CLEAR!! Every pipe fits. Press Enter or double-click for a new game.");
    if (IsResult(game.Remain))
        return QCoreApplication::translate(
            "Board", "Perfect!! The tiles lie as they were built. Press Enter or double-click for a new game.");
    return {};
}

QString NewGameText(const GameState& game) {
    return Joined(
        {QCoreApplication::translate("Board", "New game: play area %1 by %2.").arg(game.AreaWidth).arg(game.AreaHeight),
         TilesLeftText(game)});
}

namespace {

// What one step of the history changed: a new deal, one tile from one cell
// to another, or many tiles at once (the solve, which lays every tile where
// it was built, or its undoing).
struct Step {
    enum class Kind { NewGame, Move, Solve, Nothing } kind = Kind::Nothing;
    CellCode tile = 0;
    int leftRow = -1, leftCol = -1, cameRow = -1, cameCol = -1;
    int tilesMoved = 0;
};

Step StepBetween(const GameState& from, const GameState& to) {
    Step step;
    if (from.AreaWidth != to.AreaWidth || from.AreaHeight != to.AreaHeight || from.Answer != to.Answer) {
        step.kind = Step::Kind::NewGame;
        return step;
    }
    int left = 0;
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            if (from.Board[row][col] == to.Board[row][col]) continue;
            if (IsTile(from.Board[row][col])) ++left, step.leftRow = row, step.leftCol = col;
            if (IsTile(to.Board[row][col]))
                ++step.tilesMoved, step.cameRow = row, step.cameCol = col, step.tile = to.Board[row][col];
        }
    }
    if (left == 1 && step.tilesMoved == 1) step.kind = Step::Kind::Move;
    else if (step.tilesMoved > 0) step.kind = Step::Kind::Solve;
    return step;
}

QString NewGameStepText(const GameState& to) {
    return QCoreApplication::translate("Board", "a game with play area %1 by %2.").arg(to.AreaWidth).arg(to.AreaHeight);
}

QString MoveStepText(const Step& step) {
    return QCoreApplication::translate("Board", "%1 moved from %2 to %3.")
        .arg(CellCodeText(step.tile), CellName(step.leftRow, step.leftCol), CellName(step.cameRow, step.cameCol));
}

}  // namespace

QString UndoText(const GameState& before, const GameState& after) {
    const Step step = StepBetween(before, after);
    QString what;
    switch (step.kind) {
        case Step::Kind::NewGame: what = NewGameStepText(after); break;
        case Step::Kind::Move: what = MoveStepText(step); break;
        case Step::Kind::Solve:
            //: Ctrl+Z took the solve back: that many tiles went back where they were before it.
            what =
                Counted(QT_TRANSLATE_N_NOOP("Board", "the solve; %n tile(s) back where they were."), step.tilesMoved);
            break;
        case Step::Kind::Nothing: break;
    }
    return Joined({QCoreApplication::translate("Board", "Undone:"), what, ResultText(after), TilesLeftText(after)});
}

QString RedoText(const GameState& before, const GameState& after) {
    const Step step = StepBetween(before, after);
    QString what;
    switch (step.kind) {
        case Step::Kind::NewGame: what = NewGameStepText(after); break;
        case Step::Kind::Move: what = MoveStepText(step); break;
        case Step::Kind::Solve:
            //: Ctrl+Y did the solve again: that many tiles laid where they were built.
            what = Counted(QT_TRANSLATE_N_NOOP("Board", "the solve; %n tile(s) laid where they were built."),
                           step.tilesMoved);
            break;
        case Step::Kind::Nothing: break;
    }
    return Joined({QCoreApplication::translate("Board", "Redone:"), what, ResultText(after), TilesLeftText(after)});
}

QString PutBackText(const GameState& before) {
    return QCoreApplication::translate("Board", "Put back %1 on %2.")
        .arg(CellCodeText(before.HeldTile), CellName(before.PickRow, before.PickCol));
}

QString NothingToUndoText() { return QCoreApplication::translate("Board", "Nothing to undo."); }

QString NothingToRedoText() { return QCoreApplication::translate("Board", "Nothing to redo."); }

}  // namespace flumox
