// "I": thin carved grooves in terracotta wood blocks lit from the top left.

#include "pipe_shapes.h"
#include "shading.h"
#include "sheet_art.h"
#include "styles.h"
#include "textures.h"

namespace flumox::art {

namespace {

// The groove is two pixels, 9 and 10. With the lit wall that Carve adds to its right or below, it
// covers 9 to 11, which is the join band listed for I.
constexpr Band Groove{9, 10};
const QRgb GrooveShadow = Rgb(84, 34, 18);
const QRgb GrooveFloor = Rgb(130, 60, 36);
const QRgb GrooveLitWall = Rgb(236, 160, 120);

void DrawBlock(Cell& cell) {
    cell.Paint([](int x, int y) { return WoodGrain(x, y, Rgb(196, 100, 62), 801); });
    const QRgb lights[] = {Rgb(244, 172, 130), Rgb(222, 136, 94)};
    const QRgb darks[] = {Rgb(96, 40, 20), Rgb(140, 64, 36)};
    BlockBevel(cell, lights, darks);
}

// Light comes from the top left. A groove pixel whose left or upper neighbour lies outside the
// groove is in shadow. A pixel just right of or below the groove is the lit far wall. For a
// vertical groove in columns 9 and 10 this gives shadow at 9, floor at 10 and lit wall at 11.
void Carve(Cell& cell, const Shape& groove) {
    for (int y = 0; y < SheetPicture; ++y)
        for (int x = 0; x < SheetPicture; ++x) {
            if (groove(x, y)) {
                const bool shaded = !groove(x - 1, y) || !groove(x, y - 1);
                cell.Set(x, y, shaded ? GrooveShadow : GrooveFloor);
            } else if (groove(x - 1, y) || groove(x, y - 1)) {
                cell.Set(x, y, GrooveLitWall);
            }
        }
}

}  // namespace

void DrawTerracottaStyle(Cell& cell, int column) {
    // Slot and blank are whole-picture wood grain, with their own base colours and seeds so they
    // differ from each other and from the blocks.
    if (column == SlotColumn) return cell.Paint([](int x, int y) { return WoodGrain(x, y, Rgb(72, 40, 22), 811); });
    if (column == BlankColumn) return cell.Paint([](int x, int y) { return WoodGrain(x, y, Rgb(176, 128, 82), 821); });

    DrawBlock(cell);
    Carve(cell, column == 0 ? Hub(Groove) : SquarePipe(column, Groove));
}

}  // namespace flumox::art
