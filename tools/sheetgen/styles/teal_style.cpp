// "G": raised light-cyan double-line channels on flat teal; no border, so a
// network of joined tiles reads as one drawing.

#include "pipe_shapes.h"
#include "shading.h"
#include "sheet_art.h"
#include "styles.h"

namespace flumox::art {

namespace {

constexpr Band Channel{7, 12};
const QRgb Teal = Rgb(0, 128, 128);
const QRgb DarkTeal = Rgb(0, 92, 96);
const QRgb Cyan = Rgb(168, 255, 255);
const QRgb Shadow = Rgb(0, 56, 60);

void DrawSunkenSquare(Cell& cell) {
    cell.Fill(0, 0, 19, 19, Teal);
    cell.Fill(2, 2, 17, 17, DarkTeal);
    cell.Fill(2, 2, 17, 2, Shadow);
    cell.Fill(2, 2, 2, 17, Shadow);
    cell.Fill(3, 17, 17, 17, Rgb(60, 184, 184));
    cell.Fill(17, 3, 17, 17, Rgb(60, 184, 184));
}

}  // namespace

void DrawTealStyle(Cell& cell, int column) {
    if (column == SlotColumn) return DrawSunkenSquare(cell);
    cell.Fill(0, 0, 19, 19, Teal);
    if (column == BlankColumn) return;

    const Shape channel = column == 0 ? Hub(Channel) : SquarePipe(column, Channel);
    Ridge(cell, channel, Cyan, Shadow);
}

}  // namespace flumox::art
