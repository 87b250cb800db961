// "D": a red wire in a sunken groove on light-grey rounded tiles.

#include "pipe_shapes.h"
#include "shading.h"
#include "sheet_art.h"
#include "styles.h"

namespace flumox::art {

namespace {

constexpr Band Groove{6, 13};
constexpr Band Wire{8, 11};
constexpr int BendRadius = 2;  // the wire's bend shares the groove's centre

const Bevel GrooveBevel{Rgb(240, 240, 236), Rgb(156, 156, 152), Rgb(92, 92, 90)};
const QRgb WireProfile[] = {Rgb(150, 18, 16), Rgb(232, 64, 52), Rgb(255, 150, 130)};
const QRgb Grout = Rgb(70, 70, 72);

void DrawTile(Cell& cell) {
    cell.Fill(0, 0, 19, 19, Rgb(206, 206, 202));
    const QRgb lights[] = {Rgb(246, 246, 242), Rgb(226, 226, 222)};
    const QRgb darks[] = {Rgb(120, 120, 118), Rgb(170, 170, 166)};
    BlockBevel(cell, lights, darks);
    // Rounded corners: the grout shows where the square's corners are cut off.
    const int cut[][2] = {{0, 0}, {1, 0}, {0, 1}};
    for (const auto& p : cut) {
        cell.Set(p[0], p[1], Grout);
        cell.Set(19 - p[0], p[1], Grout);
        cell.Set(p[0], 19 - p[1], Grout);
        cell.Set(19 - p[0], 19 - p[1], Grout);
    }
    cell.Set(1, 1, Rgb(236, 236, 232));
    cell.Set(18, 1, Rgb(190, 190, 186));
    cell.Set(1, 18, Rgb(190, 190, 186));
    cell.Set(18, 18, Rgb(120, 120, 118));
}

void DrawCheckerboard(Cell& cell) {
    cell.Paint([](int x, int y) {
        if (x == 0 || y == 0) return Rgb(214, 214, 210);
        if (x == 19 || y == 19) return Rgb(96, 96, 96);
        if (x == 1 || y == 1 || x == 18 || y == 18) return Rgb(160, 160, 158);
        return ((x + y) & 1) ? Rgb(12, 12, 12) : Rgb(120, 120, 120);
    });
}

}  // namespace

void DrawGroovedWireStyle(Cell& cell, int column) {
    if (column == SlotColumn) return cell.Fill(0, 0, 19, 19, Rgb(0, 0, 0));
    if (column == BlankColumn) return DrawCheckerboard(cell);

    DrawTile(cell);
    if (column == 0) return;
    if (LinkCount(column) == 1) {
        for (Side side : AllSides) {
            if (!HasLink(column, side)) continue;
            // The wire ends in a round dot at the centre.
            Sink(cell, Arm(side, Groove, 10) | Disc(20, 20, 13), GrooveBevel);
            ShadeByDepth(cell, Arm(side, Wire, 10) | Disc(20, 20, 9), WireProfile);
        }
        return;
    }
    Sink(cell, BentPipe(column, Groove, BendRadius), GrooveBevel);
    ShadeByDepth(cell, BentPipe(column, Wire, BendRadius + Wire.first - Groove.first), WireProfile);
}

}  // namespace flumox::art
