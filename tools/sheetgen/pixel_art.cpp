/*
 * Integer colour arithmetic, a repeatable position hash, seamless value noise, and Cell, a window
 * onto one picture of a shared sheet image. Every colour helper ends in Rgb, so channels clamp to
 * 0..255. Cell offsets its local coordinates by its column and row. Set drops writes outside the
 * picture and forces full alpha, At clamps reads to the edge, and Fill and Paint both write
 * through Set. Cell keeps a reference to the sheet, so the image must outlive it.
 */
#include "pixel_art.h"

#include <algorithm>
#include <cstdint>

namespace flumox::art {

namespace {

int Clamp(int channel) { return std::clamp(channel, 0, 255); }

// C++ % keeps the sign of the dividend, so adding the period folds negatives back in: Wrap(-3, 20)
// = ((-3) + 20) % 20 = 17.
int Wrap(int value, int period) { return ((value % period) + period) % period; }

}  // namespace

QRgb Rgb(int red, int green, int blue) { return qRgb(Clamp(red), Clamp(green), Clamp(blue)); }

// Percentages above 100 brighten, and Rgb clamps the result.
QRgb Scale(QRgb colour, int percent) {
    return Rgb(qRed(colour) * percent / 100, qGreen(colour) * percent / 100, qBlue(colour) * percent / 100);
}

QRgb Lift(QRgb colour, int delta) { return Rgb(qRed(colour) + delta, qGreen(colour) + delta, qBlue(colour) + delta); }

// The +128 rounds to the nearest value: 0 towards 255 at weight 128 gives (255 * 128 + 128) / 256
// = 128.
QRgb Mix(QRgb a, QRgb b, int weightOfB) {
    const int w = std::clamp(weightOfB, 0, 256);
    auto channel = [w](int from, int to) { return (from * (256 - w) + to * w + 128) / 256; };
    return Rgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)));
}

// Works in unsigned 32-bit arithmetic, so the multiplications wrap with defined results. Only the
// low 8 bits are kept.
int Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<int>(h & 255u);
}

// Bilinear interpolation between hashed lattice corners. For cell 5 on a 20-pixel picture the
// lattice is 4 wide, and x = 12 gives gx 2, fx 2, so the top row weighs corner 2 by 3 and corner 3
// by 2. The corners wrap at the lattice size, so the last cell blends into cell 0 and the texture
// tiles.
int TileNoise(int x, int y, int cell, int seed) {
    const int lattice = SheetPicture / cell;
    const int gx = Wrap(x, SheetPicture) / cell;
    const int gy = Wrap(y, SheetPicture) / cell;
    const int fx = Wrap(x, SheetPicture) % cell;
    const int fy = Wrap(y, SheetPicture) % cell;
    auto corner = [&](int dx, int dy) { return Hash(Wrap(gx + dx, lattice), Wrap(gy + dy, lattice), seed); };
    const int top = corner(0, 0) * (cell - fx) + corner(1, 0) * fx;
    const int bottom = corner(0, 1) * (cell - fx) + corner(1, 1) * fx;
    // The weights sum to cell * cell, so the result stays within 0..255.
    return (top * (cell - fy) + bottom * fy) / (cell * cell);
}

// Linear search; any n below 1 gives 0, and n = 8 gives 2.
int IntSqrt(int n) {
    int root = 0;
    while ((root + 1) * (root + 1) <= n) ++root;
    return root;
}

Cell::Cell(QImage& sheet, int column, int row)
    : sheet_(sheet), left_(column * SheetPicture), top_(row * SheetPicture) {}

void Cell::Set(int x, int y, QRgb colour) {
    if (x < 0 || y < 0 || x >= SheetPicture || y >= SheetPicture) return;
    // Setting the top byte makes the pixel opaque, whatever alpha the colour carried.
    sheet_.setPixel(left_ + x, top_ + y, colour | 0xff000000u);
}

QRgb Cell::At(int x, int y) const {
    // Reads outside the picture return the nearest edge pixel.
    return sheet_.pixel(left_ + std::clamp(x, 0, SheetPicture - 1), top_ + std::clamp(y, 0, SheetPicture - 1));
}

void Cell::Fill(int left, int top, int right, int bottom, QRgb colour) {
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) Set(x, y, colour);
}

}  // namespace flumox::art
