/*
 * Routines that paint a Shape onto a Cell. Each one visits every pixel of the picture and asks the
 * shape, which extends into a margin, so neighbour tests on the picture's edge see the pipe
 * continuing beyond it. Later writes overwrite earlier ones, so callers order the calls, for
 * example a drop shadow before the fill. BlockBevel alone ignores shapes and uses distances to the
 * picture edges.
 */
#include "shading.h"

#include <algorithm>

namespace flumox::art {

namespace {

template <typename Visit>
void ForEachPixel(Visit visit) {
    for (int y = 0; y < SheetPicture; ++y)
        for (int x = 0; x < SheetPicture; ++x) visit(x, y);
}

// Raise and Sink test this first, so a pixel open on both sides, as in a one-pixel-wide strip,
// takes the upper-left colour.
bool OpenAboveOrLeft(const Shape& shape, int x, int y) { return !shape(x - 1, y) || !shape(x, y - 1); }
bool OpenBelowOrRight(const Shape& shape, int x, int y) { return !shape(x + 1, y) || !shape(x, y + 1); }

}  // namespace

void FillShape(Cell& cell, const Shape& shape, QRgb colour) {
    ForEachPixel([&](int x, int y) {
        if (shape(x, y)) cell.Set(x, y, colour);
    });
}

// An empty profile gives last = -1, so at least one entry is needed.
void ShadeByDepth(Cell& cell, const Shape& shape, std::span<const QRgb> profile) {
    const int last = static_cast<int>(profile.size()) - 1;
    ForEachPixel([&](int x, int y) {
        if (!shape(x, y)) return;
        // A pixel with an outside neighbour (depth² 1), or with only a diagonal one (depth² 2),
        // gets level 0; a pixel two in (depth² 4) gets level 1. Pixels with nothing outside within
        // reach (51) reach level 6 before clamping.
        const int level = IntSqrt(shape.DepthSquared(x, y)) - 1;
        cell.Set(x, y, profile[std::clamp(level, 0, last)]);
    });
}

void Raise(Cell& cell, const Shape& shape, const Bevel& bevel) {
    ForEachPixel([&](int x, int y) {
        if (!shape(x, y)) return;
        if (OpenAboveOrLeft(shape, x, y)) cell.Set(x, y, bevel.light);
        else if (OpenBelowOrRight(shape, x, y)) cell.Set(x, y, bevel.dark);
        else cell.Set(x, y, bevel.face);
    });
}

void Sink(Cell& cell, const Shape& shape, const Bevel& bevel) {
    ForEachPixel([&](int x, int y) {
        if (!shape(x, y)) return;
        if (OpenAboveOrLeft(shape, x, y)) cell.Set(x, y, bevel.dark);
        else if (OpenBelowOrRight(shape, x, y)) cell.Set(x, y, bevel.light);
        else cell.Set(x, y, bevel.face);
    });
}

// Only outside pixels are touched: those whose left, upper or upper-left neighbour is inside,
// which forms a one-pixel shadow down and to the right.
void DropShadow(Cell& cell, const Shape& shape, QRgb shadow) {
    ForEachPixel([&](int x, int y) {
        if (shape(x, y)) return;
        if (shape(x - 1, y) || shape(x, y - 1) || shape(x - 1, y - 1)) cell.Set(x, y, shadow);
    });
}

// The glint pixel, whose upper-left neighbour is on the rim, may lie inside or outside the shape.
void Engrave(Cell& cell, const Shape& shape, QRgb line, QRgb glint) {
    ForEachPixel([&](int x, int y) {
        if (shape.IsRim(x, y)) cell.Set(x, y, line);
        else if (shape.IsRim(x - 1, y - 1)) cell.Set(x, y, glint);
    });
}

void Ridge(Cell& cell, const Shape& shape, QRgb line, QRgb shadow) {
    ForEachPixel([&](int x, int y) {
        if (shape.IsRim(x, y)) cell.Set(x, y, line);
        else if (shape.IsRim(x - 1, y - 1) || shape.IsRim(x - 1, y) || shape.IsRim(x, y - 1)) cell.Set(x, y, shadow);
    });
}

// The ring count is the shorter of the two lists; pixels deeper than that are left untouched.
void BlockBevel(Cell& cell, std::span<const QRgb> lights, std::span<const QRgb> darks) {
    const int rings = static_cast<int>(std::min(lights.size(), darks.size()));
    ForEachPixel([&](int x, int y) {
        const int fromLeft = x;
        const int fromTop = y;
        const int fromRight = SheetPicture - 1 - x;
        const int fromBottom = SheetPicture - 1 - y;
        const int lit = std::min(fromLeft, fromTop);
        const int shaded = std::min(fromRight, fromBottom);
        // Where both edges are near, the diagonal through the corner decides.
        if (shaded < rings && (shaded < lit || (shaded == lit && fromRight + fromBottom < fromLeft + fromTop)))
            cell.Set(x, y, darks[shaded]);
        else if (lit < rings) cell.Set(x, y, lights[lit]);
    });
}

}  // namespace flumox::art
