#pragma once

// The artwork of the board: the tile sheet and the window icon, drawn pixel
// by pixel so that every machine produces the same image.

#include <QImage>
#include <array>

#include "ui/board/sheet_geometry.h"

namespace flumox::art {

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

// The whole sheet, SheetWidth x SheetHeight, opaque.
QImage DrawTileSheet();

// The window icon, `size` pixels square, on a transparent ground.
QImage DrawIcon(int size);
inline constexpr std::array<int, 6> IconSizes = {16, 32, 48, 64, 128, 256};

}  // namespace flumox::art
