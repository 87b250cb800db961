#pragma once

#include <cstdint>
#include <optional>

#include "game/game_state.h"

namespace flumox {

// The cell the keyboard points at; always on the board.
struct CursorCell {
    int row = 0;
    int col = 0;
    bool operator==(const CursorCell&) const = default;
};

enum class CursorMove { Left, Right, Up, Down, RowStart, RowEnd };

// One step of the cursor; it stops at the edges of the board.
CursorCell MoveCursor(CursorCell from, CursorMove move);

// The next cell in scan order after `from`, wrapping round the board and
// ending on `from` itself, that holds a tile counted as outside the play area
// (tile 0 is left out: it never has to be placed), or an empty slot of the play
// area. Nothing when there is none.
std::optional<CursorCell> NextTileOutside(const GameState& game, CursorCell from);
std::optional<CursorCell> NextEmptySlot(const GameState& game, CursorCell from);

// The point the keyboard presses and releases at for a cell, along one axis:
// a whole pixel in the middle of the cell, so that rounding cannot move it
// into a neighbour.
int CellCentrePixel(int index, std::int16_t cellSize);

}  // namespace flumox
