// "F": engraved double-line channels on mid-grey embossed panels, with a
// shiny ball where the pipe ends or branches.

#include "pipe_shapes.h"
#include "shading.h"
#include "sheet_art.h"
#include "styles.h"

namespace flumox::art {

namespace {

// The join band listed for F in Styles() is 7 to 13, one pixel wider than this channel; the join
// tests compare only pixels inside that band.
constexpr Band Channel{7, 12};
const QRgb ChannelFloor = Rgb(118, 118, 124);
const QRgb EngravedLine = Rgb(48, 48, 54);
const QRgb LineGlint = Rgb(196, 196, 202);

void DrawPanel(Cell& cell) {
    cell.Fill(0, 0, 19, 19, Rgb(128, 128, 134));
    const QRgb lights[] = {Rgb(186, 186, 192), Rgb(156, 156, 162)};
    const QRgb darks[] = {Rgb(58, 58, 64), Rgb(94, 94, 100)};
    BlockBevel(cell, lights, darks);
}

// Drawn last, after the engraving, so the ball covers the channel's centre.
void DrawBall(Cell& cell) {
    const Shape ball = Disc(20, 20, 8);
    DropShadow(cell, ball, Rgb(60, 60, 64));
    for (int y = 0; y < SheetPicture; ++y)
        for (int x = 0; x < SheetPicture; ++x) {
            if (!ball(x, y)) continue;
            // Brightest at the highlight up and to the left of the centre.
            const int dx = 2 * x + 1 - 17;
            const int dy = 2 * y + 1 - 17;
            const int d2 = dx * dx + dy * dy;
            QRgb colour = Mix(Rgb(250, 250, 255), Rgb(40, 42, 52), d2 * 256 / 120);
            // Since dx and dy are even, d2 <= 2 holds only at d2 = 0, so just pixel (8,8) becomes
            // pure white.
            if (d2 <= 2) colour = Rgb(255, 255, 255);
            cell.Set(x, y, colour);
        }
}

// The ring uses doubled offsets from the picture's centre, which lies between pixels 9 and 10. It
// keeps squared distances from 144 to 289, i.e. 6 to 8.5 pixels, and cuts out columns 8 to 11 and
// rows 8 to 11, leaving four arcs.
void DrawBrokenRing(Cell& cell) {
    cell.Fill(0, 0, 19, 19, Rgb(62, 62, 66));
    const QRgb lights[] = {Rgb(92, 92, 98)};
    const QRgb darks[] = {Rgb(34, 34, 38)};
    BlockBevel(cell, lights, darks);
    const Shape ring = Shape::Where([](int x, int y) {
        const int dx = 2 * x + 1 - 20;
        const int dy = 2 * y + 1 - 20;
        const int d2 = dx * dx + dy * dy;
        const bool onRing = d2 >= 12 * 12 && d2 <= 17 * 17;
        const bool inGap = (dx > -4 && dx < 4) || (dy > -4 && dy < 4);
        return onRing && !inGap;
    });
    DropShadow(cell, ring, Rgb(36, 36, 40));
    Raise(cell, ring, Bevel{Rgb(176, 176, 184), Rgb(118, 118, 124), Rgb(50, 50, 56)});
}

}  // namespace

void DrawEmbossedStyle(Cell& cell, int column) {
    if (column == SlotColumn) return cell.Fill(0, 0, 19, 19, Rgb(0, 0, 0));
    if (column == BlankColumn) return DrawBrokenRing(cell);

    DrawPanel(cell);
    if (column == 0) return;
    const Shape channel = SquarePipe(column, Channel);
    FillShape(cell, channel, ChannelFloor);
    Engrave(cell, channel, EngravedLine, LineGlint);
    // LinkCount is checked only after column 0 has returned. The ball is skipped just for two-link
    // tiles, so it appears on every other tile.
    if (LinkCount(column) != 2) DrawBall(cell);
}

}  // namespace flumox::art
