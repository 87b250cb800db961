// "J": engraved channel outlines on brushed brass plates.

#include <algorithm>

#include "pipe_shapes.h"
#include "shading.h"
#include "sheet_art.h"
#include "styles.h"

namespace flumox::art {

namespace {

// Rows 7..12: six pixels wide, with 7 + 12 = 19.
constexpr Band Channel{7, 12};
// As the inner radius of BentPipe the centre falls at 12 + 1 + 7 = 20 on both axes, the tile's
// corner.
constexpr int CornerRadius = 7;  // a corner turns round the tile's own corner
constexpr int FilletRadius = 3;
const QRgb ChannelFloor = Rgb(176, 134, 58);
const QRgb Line = Rgb(86, 56, 16);
const QRgb Glint = Rgb(255, 226, 140);

void DrawPlate(Cell& cell) {
    cell.Paint([](int x, int y) {
        // A per-row streak of -4..4 plus per-pixel grain of -2..2.
        const int brushed = (Hash(0, y, 901) % 9) - 4 + (Hash(x, y, 902) % 5) - 2;
        const int dx = 2 * x + 1 - 20;
        const int dy = 2 * y + 1 - 20;
        // Twice the distance to the nearer midline, so the sheen forms a cross through the middle.
        // Pixel 9 or 10 on either axis gives 1 and a sheen of 27, which fades to 0 from 10, five
        // pixels out.
        const int fromMiddle = std::min(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
        const int sheen = std::max(0, 30 - 3 * fromMiddle);
        return Lift(Rgb(190, 148, 66), brushed + sheen);
    });
    const QRgb lights[] = {Rgb(250, 218, 138)};
    const QRgb darks[] = {Rgb(110, 76, 24)};
    BlockBevel(cell, lights, darks);
}

// Small quarter circles that round off the inside corners where arms meet.
Shape Fillets(int code) {
    // Fills the notch between two adjacent arms, apart from a circle of FilletRadius. For Up and
    // Left the box is x, y 4..6 with its centre at (4, 4). There (6, 6) qualifies, since 5² + 5² =
    // 50 > 36, but (6, 5), at 34, does not.
    Shape fillets;
    struct InnerCorner {
        Side a;
        Side b;
        int signX;
        int signY;
    };
    const InnerCorner corners[] = {
        {Side::Up, Side::Left, -1, -1},
        {Side::Up, Side::Right, +1, -1},
        {Side::Down, Side::Left, -1, +1},
        {Side::Down, Side::Right, +1, +1},
    };
    for (const InnerCorner& corner : corners) {
        // Only corners whose two arms are both present get a fillet.
        if (!HasLink(code, corner.a) || !HasLink(code, corner.b)) continue;
        const int edgeX = corner.signX < 0 ? Channel.first : Channel.last + 1;
        const int edgeY = corner.signY < 0 ? Channel.first : Channel.last + 1;
        const int cx2 = 2 * (edgeX + corner.signX * FilletRadius);
        const int cy2 = 2 * (edgeY + corner.signY * FilletRadius);
        fillets = fillets | Shape::Where([&](int x, int y) {
                      const int px = 2 * x + 1;
                      const int py = 2 * y + 1;
                      const bool inBox = (px - 2 * edgeX) * corner.signX > 0 && (px - cx2) * corner.signX < 0 &&
                                         (py - 2 * edgeY) * corner.signY > 0 && (py - cy2) * corner.signY < 0;
                      const int dx = px - cx2;
                      const int dy = py - cy2;
                      return inBox && dx * dx + dy * dy > 4 * FilletRadius * FilletRadius;
                  });
    }
    return fillets;
}

Shape ChannelShape(int code) {
    // A dead end runs from the middle out to its edge and is capped by a disc of radius 3 (the
    // doubled radius 6) round the centre.
    if (LinkCount(code) == 1) {
        for (Side side : AllSides)
            if (HasLink(code, side)) return Arm(side, Channel, 10) | Disc(20, 20, Channel.Width());
    }
    if (IsCorner(code)) return BentPipe(code, Channel, CornerRadius);
    // A straight has no adjacent pair, so Fillets adds nothing to it.
    return SquarePipe(code, Channel) | Fillets(code);
}

// Dark top and left edges, then lighter bottom and right lines. The inner light line starts at 1,
// so (0, 18) and (18, 0) keep the dark edge colour.
void DrawBevelledSquare(Cell& cell) {
    cell.Fill(0, 0, 19, 19, Rgb(66, 40, 22));
    cell.Fill(0, 0, 19, 0, Rgb(44, 26, 14));
    cell.Fill(0, 0, 0, 19, Rgb(44, 26, 14));
    for (int i = 0; i < SheetPicture; ++i) {
        cell.Set(i, 19, Rgb(150, 112, 40));
        cell.Set(19, i, Rgb(150, 112, 40));
        if (i >= 1) {
            cell.Set(i, 18, Rgb(226, 184, 92));
            cell.Set(18, i, Rgb(226, 184, 92));
        }
    }
}

}  // namespace

void DrawBrassStyle(Cell& cell, int column) {
    if (column == SlotColumn) return cell.Fill(0, 0, 19, 19, Rgb(0, 0, 0));
    if (column == BlankColumn) return DrawBevelledSquare(cell);

    DrawPlate(cell);
    // Column 0 has no links and stays a bare plate.
    if (column == 0) return;
    const Shape channel = ChannelShape(column);
    // The floor goes down first; Engrave then outlines the rim and lays glints on top of it.
    FillShape(cell, channel, ChannelFloor);
    Engrave(cell, channel, Line, Glint);
}

}  // namespace flumox::art
