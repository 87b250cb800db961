/*
 * Judges pipe ends of the play area against their neighbours: EndAt says what one end of a cell
 * faces, and UnmetJoins counts the borders where only one side has an end.
 */
#include "game/joins.h"

namespace flumox {

EndMeets EndAt(const GameState& game, int row, int col, CellCode side) {
    const int nextRow = RowBeyond(row, side);
    const int nextCol = ColBeyond(col, side);
    // The board check comes first so that the Board read below never leaves the array; outside the
    // area counts the same as off the board.
    if (!IsOnBoard(nextRow, nextCol) || !IsInsideArea(game, nextRow, nextCol)) return EndMeets::OutOfArea;
    const CellCode there = game.Board[nextRow][nextCol];
    if (!IsTile(there)) return EndMeets::Empty;
    return (LinksOf(there) & OppositeSide(side)) ? EndMeets::Pipe : EndMeets::NoPipe;
}

int UnmetJoins(const GameState& game) {
    int unmet = 0;
    for (int row = game.AreaTop; row <= game.AreaBottom; ++row) {
        for (int col = game.AreaLeft; col <= game.AreaRight; ++col) {
            const CellCode here = LinksOf(game.Board[row][col]);
            // Each inner border once (right and down), the area's edge on every side.
            for (const CellCode side : Sides) {
                const int nextRow = RowBeyond(row, side);
                const int nextCol = ColBeyond(col, side);
                const bool inside = IsOnBoard(nextRow, nextCol) && IsInsideArea(game, nextRow, nextCol);
                if (inside && (side == LinkLeft || side == LinkUp)) continue;
                const bool endHere = here & side;
                // Outside the area endThere is false, so an L tile on the area's left column adds
                // 1, and the short-circuit skips the Board read.
                const bool endThere = inside && (LinksOf(game.Board[nextRow][nextCol]) & OppositeSide(side));
                if (endHere != endThere) ++unmet;
            }
        }
    }
    return unmet;
}

}  // namespace flumox
