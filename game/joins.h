#pragma once

#include <array>

#include "game/game_state.h"

namespace flumox {

// The four sides of a cell, in the order of the link bits: right, down, left, up.
inline constexpr std::array<CellCode, 4> Sides{LinkRight, LinkDown, LinkLeft, LinkUp};

// The side facing `side` from the neighbour's point of view.
constexpr CellCode OppositeSide(CellCode side) { return static_cast<CellCode>(((side << 2) | (side >> 2)) & LinkMask); }

// The neighbour's row and column beyond a side of a cell.
constexpr int RowBeyond(int row, CellCode side) { return row + (side == LinkDown) - (side == LinkUp); }
constexpr int ColBeyond(int col, CellCode side) { return col + (side == LinkRight) - (side == LinkLeft); }

// What a pipe end of a tile on a cell of the play area runs into.
enum class EndMeets {
    Pipe,      // a tile there with a pipe end facing it: they join
    NoPipe,    // a tile there without one: the end stays open
    Empty,     // an empty slot: nothing decided yet
    OutOfArea  // the edge of the play area: no pipe may lead out
};

// Where `tile` would stand on (row, col), what its pipe end on `side` meets
// on the board as it lies now.
EndMeets EndAt(const GameState& game, int row, int col, CellCode side);

// The borders between cells of the play area, and the area's edge, where
// exactly one side has a pipe end: the joins that do not meet. Zero once the
// area's tiles all fit; empty slots count as cells without pipes.
int UnmetJoins(const GameState& game);

}  // namespace flumox
