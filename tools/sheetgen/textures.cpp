#include "textures.h"

#include <array>

namespace flumox::art {

namespace {

int Wrap(int value) { return ((value % SheetPicture) + SheetPicture) % SheetPicture; }

// Signed distance between two positions on the repeating picture.
int WrapDelta(int from, int to) {
    const int d = Wrap(to - from);
    return d >= SheetPicture / 2 ? d - SheetPicture : d;
}

// Summed noise at three scales: smooth hills with some finer detail.
int Turbulence(int x, int y, int seed) { return TileNoise(x, y, 10, seed) * 2 / 3 + TileNoise(x, y, 5, seed + 1) / 3; }

}  // namespace

QRgb WoodGrain(int x, int y, QRgb base, int seed) {
    // Rings across one period of 16 steps; 20 rows hold exactly five periods.
    static constexpr std::array<int, 16> RingTone = {-34, -22, -10, -2, 4, 8, 8, 6, 4, 2, 0, -2, -2, 0, -6, -16};
    const int wobble = TileNoise(x, y, 10, seed) / 10 + TileNoise(x, y, 5, seed + 1) / 40;
    const int ring = (y * 4 + wobble) % 16;
    const int fleck = (Hash(Wrap(x), Wrap(y), seed + 2) % 5) - 2;
    return Lift(base, RingTone[ring] + fleck);
}

QRgb Bark(int x, int y, int seed) {
    static constexpr std::array<int, 10> RidgeTone = {-90, -60, -10, 10, 18, 14, 6, 0, -8, -30};
    const int wobble = TileNoise(x, y, 10, seed) / 26 + TileNoise(x, y, 5, seed + 1) / 64;
    const int ridge = (x * 2 + wobble) % 10;
    const QRgb base = Lift(Rgb(80, 36, 22), (TileNoise(x, y, 5, seed + 2) - 128) / 12);
    // Cracks across the ridges here and there.
    const bool crack = Hash(Wrap(x) / 3, Wrap(y), seed + 3) < 10 && ridge > 2 && ridge < 8;
    if (ridge == 0 || crack) return Rgb(8, 4, 2);
    return Lift(base, RidgeTone[ridge]);
}

QRgb Marble(int x, int y, QRgb base, int seed) {
    const int value = Turbulence(x, y, seed);
    const int cloud = (TileNoise(x, y, 5, seed + 7) - 128) / 5;
    QRgb colour = Lift(base, cloud + (value - 128) / 6);
    // Veins are the contour lines of the turbulence.
    const int phase = value % 36;
    if (phase <= 1) colour = Mix(colour, Rgb(214, 240, 222), 150);
    else if (phase == 2 || phase == 35) colour = Mix(colour, Rgb(214, 240, 222), 60);
    else if (phase >= 17 && phase <= 19) colour = Scale(colour, 80);
    return colour;
}

QRgb Foliage(int x, int y, int seed) {
    QRgb colour = Lift(Rgb(10, 34, 14), (TileNoise(x, y, 4, seed) - 128) / 16);
    // Sixteen leaves on a jittered 4 x 4 grid; later leaves lie on top.
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            const int h = Hash(i, j, seed + 1);
            const int cx = i * 5 + h % 5;
            const int cy = j * 5 + (h / 5) % 5;
            const int dx = WrapDelta(cx, x);
            const int dy = WrapDelta(cy, y);
            const bool rising = (h & 64) != 0;
            const int along = rising ? dx - dy : dx + dy;
            const int across = rising ? dx + dy : dx - dy;
            if (along * along * 2 + across * across * 7 > 40) continue;
            const int tone = Hash(i, j, seed + 2) % 40;
            QRgb leaf = Rgb(18 + tone / 3, 64 + tone, 24 + tone / 3);
            if (across == 0) leaf = Scale(leaf, 70);  // the midrib
            else if ((rising ? dy : -dy) + dx < 0) leaf = Lift(leaf, 22);
            else leaf = Scale(leaf, 82);
            colour = leaf;
        }
    return colour;
}

}  // namespace flumox::art
