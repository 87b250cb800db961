/*
 * Turns a tile's link bits into pixel shapes for its pipes. HasLink reads each side's bit through
 * the SideLinks table, and LinkCount, IsCorner and IsStraight classify a code. FacingRight rotates
 * a point so that a run towards any side can be written as if it left on the right; RunTowards,
 * Arm and SquarePipe build on that frame. BentPipe swaps the square hub for a quarter ring on the
 * four corner codes and otherwise falls back to SquarePipe. Round geometry works in doubled
 * coordinates, so pixel centres (x + 0.5) stay integers.
 */
#include "pipe_shapes.h"

#include <array>
#include <cstdint>

#include "game/cell_codes.h"

namespace flumox::art {

namespace {

// Largest coordinate of a 20-pixel picture, used to mirror coordinates when rotating.
constexpr int LastPixel = 19;

struct SideInfo {
    Side side;
    std::uint8_t link;
};
// HasLink searches this table linearly to find the bit for a side.
constexpr std::array<SideInfo, 4> SideLinks = {{
    {Side::Right, LinkRight},
    {Side::Down, LinkDown},
    {Side::Left, LinkLeft},
    {Side::Up, LinkUp},
}};

// A bend's two links, and on which side of the hub its inside lies.
struct Bend {
    // Both link bits ORed together and matched exactly, so a code with a third link never counts
    // as a bend.
    int code;
    int signX;  // +1 when the bend's inside lies towards larger x
    int signY;
};
// The sign pair points from the hub towards the ring's centre. For Right|Down that is larger x and
// larger y, so the ring curves round the bottom-right.
constexpr std::array<Bend, 4> Bends = {{
    {LinkRight | LinkDown, +1, +1},
    {LinkDown | LinkLeft, -1, +1},
    {LinkLeft | LinkUp, -1, -1},
    {LinkUp | LinkRight, +1, -1},
}};

}  // namespace

bool HasLink(int code, Side side) {
    for (const SideInfo& info : SideLinks)
        if (info.side == side) return (code & info.link) != 0;
    return false;
}

// Yields 0..4 by testing each side in turn.
int LinkCount(int code) {
    int count = 0;
    for (Side side : AllSides) count += HasLink(code, side) ? 1 : 0;
    return count;
}

// True only for the four adjacent pairs; straights, ends and junctions give false.
bool IsCorner(int code) {
    for (const Bend& bend : Bends)
        if (bend.code == code) return true;
    return false;
}

bool IsStraight(int code) { return code == (LinkRight | LinkLeft) || code == (LinkDown | LinkUp); }

// Maps `side` onto the right edge. For example, with Down the bottom-edge point (10, 19) becomes
// along 19, across 9, which is the right edge. With Up the point (10, 0) becomes along 19, across
// 10.
Facing FacingRight(Side side, int x, int y) {
    switch (side) {
        case Side::Right: return {x, y};
        case Side::Down: return {y, LastPixel - x};
        case Side::Left: return {LastPixel - x, LastPixel - y};
        case Side::Up: return {LastPixel - y, x};
    }
    // Reached only for a value outside the four enumerators, and leaves the point as it is.
    return {x, y};
}

// The predicate is tested over the whole stored area, margin included, so a `to` past 19 carries
// the run off the edge.
Shape RunTowards(Side side, int from, int to, Band band) {
    return Shape::Where([&](int x, int y) {
        const Facing point = FacingRight(side, x, y);
        return point.along >= from && point.along <= to && point.across >= band.first && point.across <= band.last;
    });
}

// Along never exceeds Shape::High within the stored area, so this `to` only bounds the run above
// and the arm reaches the margin's outer edge.
Shape Arm(Side side, Band band, int from) { return RunTowards(side, from, Shape::High + 20, band); }

// Every arm starts at band.first, so the arms overlap in the square from band.first to band.last;
// that square is the hub. Code 0 adds nothing and stays empty.
Shape SquarePipe(int code, Band band) {
    Shape pipe;
    for (Side side : AllSides)
        if (HasLink(code, side)) pipe = pipe | Arm(side, band, band.first);
    return pipe;
}

Shape BentPipe(int code, Band band, int innerRadius) {
    for (const Bend& bend : Bends) {
        if (bend.code != code) continue;
        // Centre of the ring, doubled, and the two radii, doubled.
        const int cx2 = bend.signX > 0 ? 2 * (band.last + 1 + innerRadius) : 2 * (band.first - innerRadius);
        const int cy2 = bend.signY > 0 ? 2 * (band.last + 1 + innerRadius) : 2 * (band.first - innerRadius);
        const int inner2 = 2 * innerRadius;
        // Both radii are doubled; the outer one is the inner one plus the band's width.
        const int outer2 = 2 * (innerRadius + band.Width());
        return Shape::Where([&](int x, int y) {
            const int dx = 2 * x + 1 - cx2;
            const int dy = 2 * y + 1 - cy2;
            // Past the ring's centre along one axis the pipe runs straight.
            const bool pastX = dx * bend.signX > 0;
            const bool pastY = dy * bend.signY > 0;
            // Beyond the centre in x only, the pipe runs straight along x. In the trace above, -dy
            // between 4 and 16 means 2y + 1 in 14..26, which gives rows 7..12, exactly the band.
            if (pastX && !pastY) return dy * -bend.signY >= inner2 && dy * -bend.signY <= outer2;
            if (pastY && !pastX) return dx * -bend.signX >= inner2 && dx * -bend.signX <= outer2;
            // Past the centre on both axes is the quadrant facing away from the bend, and stays
            // empty.
            if (pastX || pastY) return false;
            const int d2 = dx * dx + dy * dy;
            // The squared doubled distances are compared, so no square root is needed. Hub pixel
            // (7, 7) gives 15² + 15² = 450, more than 16² = 256, so the hub's outer corner is cut
            // away.
            return d2 >= inner2 * inner2 && d2 <= outer2 * outer2;
        });
    }
    // Straights, ends and junctions keep square arms.
    return SquarePipe(code, band);
}

// The radius is doubled like the centre. Disc(20, 20, 6) keeps pixel centres within 3 pixels of
// (10, 10).
Shape Disc(int cx2, int cy2, int radius2) {
    return Shape::Where([&](int x, int y) {
        const int dx = 2 * x + 1 - cx2;
        const int dy = 2 * y + 1 - cy2;
        return dx * dx + dy * dy <= radius2 * radius2;
    });
}

Shape Hub(Band band) {
    return Shape::Where([&](int x, int y) {
        return x >= band.first && x <= band.last && y >= band.first && y <= band.last;
    });
}

}  // namespace flumox::art
