#pragma once

// The artwork of the board: the tile sheet and the window icon, drawn pixel
// by pixel so that every machine produces the same image.

#include <QImage>
#include <array>

namespace flumox::art {

inline constexpr int SheetColumns = 18;  // tiles 0..15, the empty slot, the empty place outside
inline constexpr int SheetRows = 10;     // styles "A" to "J"
inline constexpr int SlotColumn = 16;
inline constexpr int BlankColumn = 17;
inline constexpr int TileCount = 16;

class Cell;

using DrawPicture = void (*)(Cell& cell, int column);

struct StyleArt {
    char letter;
    DrawPicture draw;
    // Rows (or columns) of a side that a pipe end changes; the rest of a side
    // looks the same with or without a pipe leaving there.
    int joinFirst;
    int joinLast;
};

const std::array<StyleArt, SheetRows>& Styles();

// The whole sheet, 360 x 200, opaque.
QImage DrawTileSheet();

// The window icon, `size` pixels square, on a transparent ground.
QImage DrawIcon(int size);
inline constexpr std::array<int, 6> IconSizes = {16, 32, 48, 64, 128, 256};

}  // namespace flumox::art
