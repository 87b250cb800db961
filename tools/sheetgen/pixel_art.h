#pragma once

// Integer-only pixel helpers. The sheet is compared bit for bit with the
// committed copy on other machines, so no colour here may come from Qt's
// blending, smoothing or antialiasing: every pixel is computed in our own
// integer arithmetic and written opaque.

#include <QImage>
#include <QRgb>

#include "ui/board/sheet_geometry.h"

namespace flumox::art {

// Builds an opaque colour, clamping each channel to 0..255.
QRgb Rgb(int red, int green, int blue);

// Each channel times percent / 100.
QRgb Scale(QRgb colour, int percent);

// Each channel plus delta (negative darkens).
QRgb Lift(QRgb colour, int delta);

// Blend from a (weight 0) to b (weight 256).
QRgb Mix(QRgb a, QRgb b, int weightOfB);

// A fixed-seed hash of a position: 0..255, the same on every run.
int Hash(int x, int y, int seed);

// Smooth value noise, 0..255, on a lattice of `cell` pixels. It repeats every
// SheetPicture pixels in both directions (cell must divide SheetPicture), so a picture
// textured with it tiles without seams.
int TileNoise(int x, int y, int cell, int seed);

// Largest integer whose square is at most n.
int IntSqrt(int n);

// One 20 x 20 picture of the sheet, addressed in its own coordinates.
// Writes outside the square are ignored, which lets shapes run off the edge.
class Cell {
public:
    Cell(QImage& sheet, int column, int row);

    void Set(int x, int y, QRgb colour);
    QRgb At(int x, int y) const;
    // Inclusive rectangle, clipped to the picture.
    void Fill(int left, int top, int right, int bottom, QRgb colour);

    template <typename ColourOf>
    void Paint(ColourOf colourOf) {
        for (int y = 0; y < SheetPicture; ++y)
            for (int x = 0; x < SheetPicture; ++x) Set(x, y, colourOf(x, y));
    }

private:
    QImage& sheet_;
    int left_;
    int top_;
};

}  // namespace flumox::art
