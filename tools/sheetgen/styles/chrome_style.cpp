// "A": chrome tubes on light-grey metal plates.

#include "pipe_shapes.h"
#include "shading.h"
#include "sheet_art.h"
#include "styles.h"

namespace flumox::art {

namespace {

// Rows 7..12 across the picture's midline.
constexpr Band Tube{7, 12};
constexpr int CollarNear = 6;  // the collar's face towards the far side of the tile
constexpr int CollarFar = 8;
// Wider than Tube on both sides, so the collar stands out past the tube.
constexpr Band Collar{5, 14};

// Indexed from the rim inwards. With a six-pixel tube, depth reaches only level 2.
const QRgb TubeProfile[] = {Rgb(64, 70, 84), Rgb(150, 158, 172), Rgb(222, 228, 238), Rgb(250, 252, 255)};
const QRgb CollarProfile[] = {
    Rgb(52, 56, 66), Rgb(118, 124, 138), Rgb(176, 182, 194), Rgb(214, 220, 230), Rgb(246, 248, 252)};
const QRgb PlateShadow = Rgb(132, 134, 140);
constexpr int BendRadius = 2;
// One pixel wider than Tube on each side, so the fitting covers where the arms meet.
constexpr Band Fitting{6, 13};
const Bevel FittingBevel{Rgb(250, 252, 255), Rgb(188, 194, 206), Rgb(70, 76, 90)};

void DrawPlate(Cell& cell) {
    cell.Paint([](int x, int y) {
        // Fine horizontal brushing: a little per-row variation plus speckle.
        const int streak = (Hash(0, y, 101) % 7) - 3;
        const int speckle = (Hash(x, y, 102) % 5) - 2;
        return Lift(Rgb(194, 196, 200), streak + speckle);
    });
    const QRgb lights[] = {Rgb(244, 245, 248), Rgb(218, 220, 224)};
    const QRgb darks[] = {Rgb(98, 100, 106), Rgb(152, 154, 160)};
    BlockBevel(cell, lights, darks);
    // Four rivets hold the plate down.
    for (int cx : {3, 15})
        for (int cy : {3, 15}) {
            cell.Set(cx, cy, Rgb(236, 238, 242));
            cell.Set(cx + 1, cy, Rgb(170, 172, 178));
            cell.Set(cx, cy + 1, Rgb(150, 152, 158));
            cell.Set(cx + 1, cy + 1, Rgb(92, 94, 100));
        }
}

// The collar round the closed end of an end piece: a short, wider cylinder
// lying across the tube, darker on the face turned away from the pipe.
void DrawCollar(Cell& cell, Side side) {
    // The shadow goes down first, since DropShadow writes only outside the collar and the collar
    // pixels follow.
    const Shape collar = RunTowards(side, CollarNear, CollarFar, Collar);
    DropShadow(cell, collar, PlateShadow);
    const int middle2 = Collar.first + Collar.last;  // doubled centre line
    const int last = static_cast<int>(std::size(CollarProfile)) - 1;
    for (int y = 0; y < SheetPicture; ++y)
        for (int x = 0; x < SheetPicture; ++x) {
            if (!collar(x, y)) continue;
            const Facing point = FacingRight(side, x, y);
            const int offset2 = 2 * point.across - middle2;
            // With Collar {5, 14}, row 5 gives |offset2| / 2 = 4 and so level 0, the darkest,
            // while rows 9 and 10 give level 4, the brightest, along the centre line.
            const int level = last - (offset2 < 0 ? -offset2 : offset2) / 2;
            QRgb colour = CollarProfile[level < 0 ? 0 : level];
            // The face at CollarNear, turned away from the tube, is dimmed to 72 %.
            if (point.along == CollarNear) colour = Scale(colour, 72);
            cell.Set(x, y, colour);
        }
}

void DrawGlass(Cell& cell) {
    cell.Paint([](int x, int y) {
        const int depth = x + y;  // 0 at the top left, 38 at the bottom right
        // Weight runs from 0 to 256 along x + y; depth 19 gives 128, halfway.
        QRgb colour = Mix(Rgb(86, 148, 226), Rgb(18, 46, 128), depth * 256 / 38);
        const int diagonal = x + y;
        if (diagonal == 11 || diagonal == 12) colour = Mix(colour, Rgb(235, 245, 255), 190);
        else if (diagonal == 10 || diagonal == 13) colour = Mix(colour, Rgb(235, 245, 255), 80);
        else if (diagonal == 16) colour = Mix(colour, Rgb(235, 245, 255), 110);
        return colour;
    });
    cell.Fill(0, 0, 19, 0, Rgb(8, 16, 40));
    cell.Fill(0, 0, 0, 19, Rgb(8, 16, 40));
    // Drawn after the top and left edges, so the corners (0, 19) and (19, 0) take the darker
    // colour.
    cell.Fill(0, 19, 19, 19, Rgb(4, 8, 24));
    cell.Fill(19, 0, 19, 19, Rgb(4, 8, 24));
    cell.Fill(1, 1, 18, 1, Rgb(60, 100, 170));
    cell.Fill(1, 1, 1, 18, Rgb(60, 100, 170));
    // Starting at 2 leaves (1, 18) and (18, 1) in the inner ring's lighter colour.
    cell.Fill(2, 18, 18, 18, Rgb(10, 28, 84));
    cell.Fill(18, 2, 18, 18, Rgb(10, 28, 84));
}

}  // namespace

void DrawChromeStyle(Cell& cell, int column) {
    if (column == SlotColumn) return cell.Fill(0, 0, 19, 19, Rgb(0, 0, 0));
    if (column == BlankColumn) return DrawGlass(cell);

    DrawPlate(cell);
    if (column == 0) return;
    if (LinkCount(column) == 1) {
        for (Side side : AllSides)
            if (HasLink(column, side)) {
                // The tube starts at CollarFar, and the collar drawn afterwards covers its closed
                // end.
                const Shape tube = Arm(side, Tube, CollarFar);
                DropShadow(cell, tube, PlateShadow);
                ShadeByDepth(cell, tube, TubeProfile);
                DrawCollar(cell, side);
            }
        return;
    }
    if (LinkCount(column) == 2) {
        // For a straight, BentPipe falls back to square arms.
        const Shape tube = BentPipe(column, Tube, BendRadius);
        DropShadow(cell, tube, PlateShadow);
        ShadeByDepth(cell, tube, TubeProfile);
        return;
    }
    // Three or four tubes meet in a cast fitting rather than melting together.
    for (Side side : AllSides)
        if (HasLink(column, side)) {
            // Each arm starts at the middle; the fitting painted afterwards hides where they
            // overlap.
            const Shape tube = Arm(side, Tube, 10);
            DropShadow(cell, tube, PlateShadow);
            ShadeByDepth(cell, tube, TubeProfile);
        }
    // The square 6..13 with its four corner pixels removed.
    const Shape fitting = Shape::Where([](int x, int y) {
        const bool inSquare = x >= Fitting.first && x <= Fitting.last && y >= Fitting.first && y <= Fitting.last;
        const bool onCorner = (x == Fitting.first || x == Fitting.last) && (y == Fitting.first || y == Fitting.last);
        return inSquare && !onCorner;
    });
    DropShadow(cell, fitting, PlateShadow);
    Raise(cell, fitting, FittingBevel);
    // A single highlight pixel at (8, 8), on the fitting's lit upper left.
    cell.Set(Fitting.first + 2, Fitting.first + 2, Rgb(255, 255, 255));
}

}  // namespace flumox::art
