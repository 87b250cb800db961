// "B": raised light-gold bars on bevelled gold blocks.

#include "pipe_shapes.h"
#include "shading.h"
#include "sheet_art.h"
#include "styles.h"
#include "textures.h"

namespace flumox::art {

namespace {

constexpr Band Bar{8, 11};
constexpr Band CentreSquare{7, 12};

const Bevel BarBevel{Rgb(255, 246, 178), Rgb(246, 212, 96), Rgb(176, 128, 30)};
const QRgb BarShadow = Rgb(128, 88, 14);

// The sheen falls from (38-0-0)/3 = 12 at the top-left pixel to 0 at (19,19). The noise term adds
// a small variation around it.
void DrawBlock(Cell& cell) {
    cell.Paint([](int x, int y) {
        // A soft sheen across the face, brighter towards the top left.
        const int sheen = (38 - x - y) / 3;
        return Lift(Rgb(206, 158, 52), sheen + (TileNoise(x, y, 5, 201) - 128) / 40);
    });
    const QRgb lights[] = {Rgb(255, 236, 150), Rgb(238, 198, 92)};
    const QRgb darks[] = {Rgb(112, 74, 10), Rgb(156, 112, 28)};
    BlockBevel(cell, lights, darks);
}

}  // namespace

void DrawGoldStyle(Cell& cell, int column) {
    if (column == SlotColumn) return cell.Fill(0, 0, 19, 19, Rgb(0, 0, 0));
    if (column == BlankColumn) return cell.Paint([](int x, int y) { return Foliage(x, y, 211); });

    DrawBlock(cell);
    // CentreSquare is one pixel wider on each side than the bars. This gives every tile, column 0
    // included, a raised centre square, and the bars join it as arms.
    const Shape bars = Hub(CentreSquare) | SquarePipe(column, Bar);
    DropShadow(cell, bars, BarShadow);
    Raise(cell, bars, BarBevel);
}

}  // namespace flumox::art
