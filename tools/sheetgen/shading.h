#pragma once

// Ways of painting a shape onto a picture. Light comes from the top left in
// every style, so raised edges are light above and to the left, and dark below
// and to the right; sunken and engraved edges the other way round.

#include <span>

#include "pixel_art.h"
#include "shape.h"

namespace flumox::art {

void FillShape(Cell& cell, const Shape& shape, QRgb colour);

// Colours a shape by how deep a pixel lies inside it: profile[0] on the rim,
// profile[1] one pixel in, and so on (the last entry for anything deeper).
// A tube shaded this way stays round through bends and junctions.
void ShadeByDepth(Cell& cell, const Shape& shape, std::span<const QRgb> profile);

struct Bevel {
    QRgb light;
    QRgb face;
    QRgb dark;
};

// A raised shape: light rim above and to the left, dark rim below and to the right.
void Raise(Cell& cell, const Shape& shape, const Bevel& bevel);
// A sunken shape: the rim above and to the left lies in shadow.
void Sink(Cell& cell, const Shape& shape, const Bevel& bevel);

// Paints the pixels just below and to the right of a shape, outside it.
void DropShadow(Cell& cell, const Shape& shape, QRgb shadow);

// An engraved line round the shape's rim, with a glint on the pixel below and
// to the right of each line pixel where that pixel is not on the line itself.
void Engrave(Cell& cell, const Shape& shape, QRgb line, QRgb glint);

// A raised line round the shape's rim with its shadow below and to the right.
void Ridge(Cell& cell, const Shape& shape, QRgb line, QRgb shadow);

// The border of a square block: `width` rings, lit on the top and left.
// lights[i] / darks[i] colour ring i counted from the outside.
void BlockBevel(Cell& cell, std::span<const QRgb> lights, std::span<const QRgb> darks);

}  // namespace flumox::art
