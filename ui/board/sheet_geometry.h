#pragma once

// The layout of the tile sheet, shared by the board drawing, the sheet
// generator and their tests. Plain constants, so the generator can use them
// without the window.

#include "game/cell_codes.h"
#include "game/choices.h"

namespace flumox {

// One row of 18 pictures per style, 20 x 20 pixels each; columns 0-15 are the
// tiles by code, 16 the empty slot, 17 the empty place outside.
inline constexpr int SheetPicture = 20;
inline constexpr int SheetColumns = 18;
inline constexpr int SheetRows = StyleCount;
inline constexpr int TileColumns = LastTile + 1;
inline constexpr int SlotColumn = 16;
inline constexpr int BlankColumn = 17;
inline constexpr int SheetWidth = SheetColumns * SheetPicture;
inline constexpr int SheetHeight = SheetRows * SheetPicture;

static_assert(SlotColumn == CellSlot && SlotColumn == TileColumns && BlankColumn == SheetColumns - 1);
static_assert(SheetWidth == 360 && SheetHeight == 200);

}  // namespace flumox
