/*
 * Stores Shape as a row-major grid of flags covering Low..High on both axes, indexed from Low.
 * Reads outside that grid return false and writes there are ignored, both through InRange. Union
 * and difference build a fresh shape through Where and leave both operands unchanged. IsRim tests
 * the four direct neighbours. DepthSquared searches every pixel within Margin for the nearest
 * outside one.
 */
#include "shape.h"

#include <algorithm>

namespace flumox::art {

// (Low, Low) maps to index 0 and (High, High) to the last.
bool Shape::operator()(int x, int y) const { return InRange(x, y) && pixels_[(y - Low) * Span + (x - Low)]; }

void Shape::Add(int x, int y) {
    if (InRange(x, y)) pixels_[(y - Low) * Span + (x - Low)] = true;
}

void Shape::Remove(int x, int y) {
    if (InRange(x, y)) pixels_[(y - Low) * Span + (x - Low)] = false;
}

Shape Shape::operator|(const Shape& other) const {
    return Where([&](int x, int y) { return (*this)(x, y) || other(x, y); });
}

Shape Shape::operator-(const Shape& other) const {
    return Where([&](int x, int y) { return (*this)(x, y) && !other(x, y); });
}

// Neighbours beyond the grid read as outside, so the grid's own border is rim; pipes run into the
// margin, so the picture's edge is not.
bool Shape::IsRim(int x, int y) const {
    const Shape& self = *this;
    return self(x, y) && (!self(x - 1, y) || !self(x + 1, y) || !self(x, y - 1) || !self(x, y + 1));
}

int Shape::DepthSquared(int x, int y) const {
    if (!(*this)(x, y)) return 0;
    constexpr int Reach = Margin;
    // The largest squared offset in the search window is 2 * 25 = 50, so 51 is returned when no
    // outside pixel lies within reach.
    int best = 2 * Reach * Reach + 1;
    for (int dy = -Reach; dy <= Reach; ++dy)
        for (int dx = -Reach; dx <= Reach; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            // Beyond the stored area a pipe simply goes on, so it counts as inside.
            if (!InRange(nx, ny) || (*this)(nx, ny)) continue;
            best = std::min(best, dx * dx + dy * dy);
        }
    return best;
}

}  // namespace flumox::art
