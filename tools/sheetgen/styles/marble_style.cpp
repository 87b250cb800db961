// "H": raised paths carved out of green marble blocks.

#include "pipe_shapes.h"
#include "shading.h"
#include "sheet_art.h"
#include "styles.h"
#include "textures.h"

namespace flumox::art {

namespace {

constexpr Band Path{7, 12};
const Bevel PathBevel{Rgb(150, 214, 170), Rgb(88, 160, 112), Rgb(28, 76, 46)};
const QRgb PathShadow = Rgb(14, 48, 28);

const QRgb Jade = Rgb(44, 118, 76);

void DrawBlock(Cell& cell) {
    cell.Paint([](int x, int y) { return Marble(x, y, Jade, 701); });
    const QRgb lights[] = {Rgb(140, 200, 156), Rgb(96, 168, 120)};
    const QRgb darks[] = {Rgb(16, 52, 30), Rgb(28, 84, 50)};
    BlockBevel(cell, lights, darks);
}

// The slot picture is a 12 by 12 square from 4 to 15, darkened with a separate marble seed. It has
// dark top and left lines and light bottom and right lines, so it reads as sunken.
void DrawRecess(Cell& cell) {
    DrawBlock(cell);
    for (int y = 4; y <= 15; ++y)
        for (int x = 4; x <= 15; ++x) cell.Set(x, y, Scale(Marble(x, y, Jade, 702), 62));
    // The order of writes decides the two odd corners. At i=4, (15,4) and (4,15) are set light,
    // but the i=15 pass sets them dark again, so only (4,4) stays dark and (15,15) stays light.
    for (int i = 4; i <= 15; ++i) {
        cell.Set(i, 4, Rgb(12, 40, 24));
        cell.Set(4, i, Rgb(12, 40, 24));
        cell.Set(i, 15, Rgb(110, 176, 130));
        cell.Set(15, i, Rgb(110, 176, 130));
    }
}

void DrawBrickWall(Cell& cell) {
    cell.Paint([](int x, int y) {
        // Courses are five rows high and odd courses shift by five, so bricks ten wide break
        // joints. The pattern repeats every 20 pixels in both directions. For example, y=7, x=4
        // gives course 1, u=(4+5)%10=9, which is mortar.
        const int course = y / 5;
        const int shift = (course & 1) ? 5 : 0;
        const int u = (x + shift) % 10;
        const int v = y % 5;
        if (v == 4 || u == 9) return Rgb(20, 44, 30);  // mortar
        // Offsetting the marble sample per course keeps adjacent courses from showing the same
        // veins. The seed alternates between 711 and 712 from one brick to the next.
        QRgb brick = Marble(x + course * 7, y + course * 3, Jade, 711 + (x + shift) / 10 % 2);
        if (v == 0 || u == 0) brick = Lift(brick, 30);
        else if (v == 3 || u == 8) brick = Scale(brick, 76);
        return brick;
    });
}

}  // namespace

void DrawMarbleStyle(Cell& cell, int column) {
    if (column == SlotColumn) return DrawRecess(cell);
    if (column == BlankColumn) return DrawBrickWall(cell);

    DrawBlock(cell);
    // Column 0 gets only the centre square, so the bare tile still shows a raised block.
    const Shape path = column == 0 ? Hub(Path) : SquarePipe(column, Path);
    DropShadow(cell, path, PathShadow);
    Raise(cell, path, PathBevel);
}

}  // namespace flumox::art
