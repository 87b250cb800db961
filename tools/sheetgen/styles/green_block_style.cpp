// "E": yellow bars with an olive shadow on green bevelled blocks.

#include "pipe_shapes.h"
#include "shading.h"
#include "sheet_art.h"
#include "styles.h"

namespace flumox::art {

namespace {

constexpr Band Bar{8, 11};
const Bevel BarBevel{Rgb(255, 250, 150), Rgb(244, 222, 40), Rgb(200, 176, 20)};
const QRgb OliveShadow = Rgb(96, 100, 24);

void DrawBlock(Cell& cell) {
    cell.Paint([](int x, int y) { return Lift(Rgb(52, 146, 62), (TileNoise(x, y, 4, 501) - 128) / 24); });
    const QRgb lights[] = {Rgb(150, 220, 130), Rgb(104, 190, 98)};
    const QRgb darks[] = {Rgb(18, 70, 26), Rgb(32, 104, 40)};
    BlockBevel(cell, lights, darks);
}

void DrawFacets(Cell& cell) {
    // Squares of five pixels, each split along a diagonal into a lit and a shaded triangle.
    cell.Paint([](int x, int y) {
        const int u = x % 5;
        const int v = y % 5;
        const bool flip = ((x / 5) + (y / 5)) & 1;
        const bool upper = flip ? (u + v < 4) : (u > v);
        const int tone = Hash(x / 5, y / 5, 511) % 24;
        if (flip ? (u + v == 4) : (u == v)) return Rgb(8, 40, 14);
        return upper ? Rgb(30 + tone, 96 + tone, 40 + tone / 2) : Rgb(14 + tone / 2, 58 + tone / 2, 22);
    });
}

}  // namespace

void DrawGreenBlockStyle(Cell& cell, int column) {
    if (column == SlotColumn) return cell.Fill(0, 0, 19, 19, Rgb(0, 0, 0));
    if (column == BlankColumn) return DrawFacets(cell);

    DrawBlock(cell);
    const Shape bars = SquarePipe(column, Bar);
    DropShadow(cell, bars, OliveShadow);
    Raise(cell, bars, BarBevel);
}

}  // namespace flumox::art
