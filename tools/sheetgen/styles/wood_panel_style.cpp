// "C": black rods on red-brown wood panels with a dark inset frame.

#include "pipe_shapes.h"
#include "shading.h"
#include "sheet_art.h"
#include "styles.h"
#include "textures.h"

namespace flumox::art {

namespace {

constexpr Band Rod{8, 11};
const QRgb RodProfile[] = {Rgb(8, 6, 6), Rgb(44, 38, 38)};
const QRgb RodShadow = Rgb(70, 30, 16);

// The panel is drawn before the rods, so the rods and their shadow cover the frame where they
// cross it.
void DrawPanel(Cell& cell) {
    cell.Paint([](int x, int y) { return WoodGrain(x, y, Rgb(160, 74, 40), 301); });
    const QRgb lights[] = {Rgb(214, 128, 84)};
    const QRgb darks[] = {Rgb(84, 32, 14)};
    BlockBevel(cell, lights, darks);
    // The inset frame: a dark groove with a lit lower edge.
    for (int i = 3; i <= 16; ++i) {
        cell.Set(i, 3, Rgb(40, 14, 6));
        cell.Set(3, i, Rgb(40, 14, 6));
        cell.Set(i, 16, Rgb(40, 14, 6));
        cell.Set(16, i, Rgb(40, 14, 6));
    }
    for (int i = 4; i <= 17; ++i) {
        cell.Set(i, 17, Rgb(200, 116, 74));
        cell.Set(17, i, Rgb(200, 116, 74));
    }
}

}  // namespace

void DrawWoodPanelStyle(Cell& cell, int column) {
    if (column == SlotColumn) return cell.Fill(0, 0, 19, 19, Rgb(0, 0, 0));
    if (column == BlankColumn) return cell.Paint([](int x, int y) { return Bark(x, y, 311); });

    DrawPanel(cell);
    // SquarePipe is called for column 0 too; this style has no separate hub case.
    const Shape rods = SquarePipe(column, Rod);
    DropShadow(cell, rods, RodShadow);
    ShadeByDepth(cell, rods, RodProfile);
    // The diamond covers the centre only on tiles that are neither column 0, straight, nor
    // four-linked.
    if (column != 0 && !IsStraight(column) && LinkCount(column) != 4) {
        const Shape diamond = Shape::Where([](int x, int y) {
            const int dx = 2 * x + 1 - 20;
            const int dy = 2 * y + 1 - 20;
            // Doubled offsets from the centre keep pixels within about five pixels in city-block
            // distance. For example, (7,7) gives 5+5=10 and is inside, while (6,7) gives 7+5=12
            // and is outside.
            return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) <= 10;
        });
        DropShadow(cell, diamond, RodShadow);
        Raise(cell, diamond, Bevel{Rgb(92, 84, 84), Rgb(14, 10, 10), Rgb(0, 0, 0)});
    }
}

}  // namespace flumox::art
