#pragma once

// The pipe layouts shared by the styles, built from a tile's link bits.

#include "shape.h"

namespace flumox::art {

enum class Side { Right, Down, Left, Up };
inline constexpr Side AllSides[] = {Side::Right, Side::Down, Side::Left, Side::Up};

bool HasLink(int code, Side side);
int LinkCount(int code);
bool IsCorner(int code);    // two links at a right angle
bool IsStraight(int code);  // two opposite links

// The rows (or columns) a pipe occupies across its run. Every band is
// symmetric about the midline of the picture: first + last == 19.
struct Band {
    int first;
    int last;
    int Width() const { return last - first + 1; }
};

// A point seen as if the pipe on `side` left on the right: `along` runs from
// the left edge (0) to the right edge (19), `across` from top to bottom.
struct Facing {
    int along;
    int across;
};
Facing FacingRight(Side side, int x, int y);

// A rectangle given as if the pipe left on the right side (x along the pipe,
// from `from` to `to`; y across it, from band.first to band.last), then
// turned to face `side`.
Shape RunTowards(Side side, int from, int to, Band band);

// A straight run from `from` out to beyond the edge of `side`.
Shape Arm(Side side, Band band, int from);

// Square arms meeting in a square hub; empty for code 0.
Shape SquarePipe(int code, Band band);

// Like SquarePipe, but the two-link corners turn along a quarter ring whose
// inner radius is `innerRadius` pixels.
Shape BentPipe(int code, Band band, int innerRadius);

// Pixels whose centres lie within `radius2 / 2` pixels of the point
// (cx2 / 2, cy2 / 2): coordinates in half pixels, so 20 is the picture's centre.
Shape Disc(int cx2, int cy2, int radius2);

// The square hub alone.
Shape Hub(Band band);

}  // namespace flumox::art
