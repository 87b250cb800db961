#include "ui/board/board_status.h"

#include <array>

#include <QCoreApplication>

namespace flumox {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Board", text); }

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

QString CellName(int row, int col) { return Tr("row %1, column %2").arg(row + 1).arg(col + 1); }

QString Joined(QStringList parts) {
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

// Why a release left the tile carried: off the board or onto a tile.
QString RefusalText(const GameState& game, int row, int col) {
    if (!IsOnBoard(row, col)) return Tr("Cannot drop here: off the board.");
    return Tr("Cannot drop here: %1 lies on %2.").arg(CellCodeText(game.Board[row][col]), CellName(row, col));
}

// The status in its two parts: the tiles left or the result, and a tile in hand.
QString CountOrResult(const GameState& game) {
    if (game.Remain == ResultClear)
        return QCoreApplication::translate("Board", "CLEAR!! Every pipe fits. Double-click for a new game.");
    if (IsResult(game.Remain))
        return QCoreApplication::translate("Board",
                                           "Perfect!! The tiles lie as they were built. Double-click for a new game.");
    return game.Remain == 1
               ? QCoreApplication::translate("Board", "1 tile left outside the play area.")
               : QCoreApplication::translate("Board", "%1 tiles left outside the play area.").arg(game.Remain);
}

QString InHand(const GameState& game) {
    return game.Dragging ? QCoreApplication::translate("Board", "One tile in hand.") : QString();
}

}  // namespace

QString BoardStatusText(const GameState& game) { return Joined({CountOrResult(game), InHand(game)}); }

QString CellCodeText(CellCode code) {
    if (IsTile(code)) return Tr(TileWords[code]);
    return code == CellSlot ? Tr("empty slot") : Tr("empty");
}

QString CellText(const GameState& game, int row, int col) {
    if (!IsOnBoard(row, col)) return Tr("off the board");
    return Tr("%1: %2").arg(CellName(row, col), CellCodeText(game.Board[row][col]));
}

QString CarriedText(const GameState& game) {
    if (!game.Dragging) return {};
    return Tr("Carrying %1.").arg(CellCodeText(game.HeldTile));
}

QString TilesLeftText(const GameState& game) {
    if (IsResult(game.Remain)) return {};
    return game.Remain == 1 ? Tr("1 tile left outside the play area.")
                            : Tr("%1 tiles left outside the play area.").arg(game.Remain);
}

QString CursorText(const GameState& game, int row, int col) {
    return Joined({CellText(game, row, col) + QLatin1Char('.'), CarriedText(game), TilesLeftText(game)});
}

QString PressText(const GameState& before, const GameState& after, int row, int col) {
    if (before.Dragging || !after.Dragging) return CellText(after, row, col) + QLatin1Char('.');
    const QString resultOff = IsResult(before.Remain) ? Tr("Result taken off.") : QString();
    return Joined({resultOff, Tr("Picked up %1 from %2.").arg(CellCodeText(after.HeldTile), CellName(row, col)),
                   TilesLeftText(after)});
}

QString ReleaseText(const GameState& before, const GameState& after, int row, int col) {
    if (!before.Dragging) return {};
    if (after.Dragging) return Joined({RefusalText(after, row, col), CarriedText(after)});
    return Joined({Tr("Put down %1 on %2.").arg(CellCodeText(before.HeldTile), CellName(row, col)),
                   IsResult(after.Remain) ? ResultText(after) : TilesLeftText(after)});
}

QString ResultText(const GameState& game) {
    if (game.Remain == ResultClear) return Tr("CLEAR!! Every pipe fits. Press Enter for a new game.");
    if (IsResult(game.Remain)) return Tr("Perfect!! The tiles lie as they were built. Press Enter for a new game.");
    return {};
}

QString NewGameText(const GameState& game) {
    return Joined({Tr("New game: play area %1 by %2.").arg(game.AreaWidth).arg(game.AreaHeight), TilesLeftText(game)});
}

QString UndoText(const GameState& game) { return Joined({Tr("Undone."), ResultText(game), TilesLeftText(game)}); }

QString RedoText(const GameState& game) { return Joined({Tr("Redone."), ResultText(game), TilesLeftText(game)}); }

QString AnnouncedStatus(const QString& said, const GameState& game) {
    const QString told = IsResult(game.Remain) ? ResultText(game) : TilesLeftText(game);
    const bool countSaid = said.contains(told);
    const bool handSaid = !game.Dragging || said.contains(CarriedText(game));
    return Joined({said, countSaid ? QString() : CountOrResult(game), handSaid ? QString() : InHand(game)});
}

}  // namespace flumox
