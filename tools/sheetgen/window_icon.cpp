// The window icon: a grey metal four-way pipe junction on a transparent ground.
// Drawn on a virtual canvas of 1024 units and sampled 4 x 4 times per pixel
// in integer arithmetic, so every size is smooth and reproducible.

#include <algorithm>
#include <array>
#include <optional>

#include "pixel_art.h"
#include "sheet_art.h"

namespace flumox::art {

namespace {

constexpr int Canvas = 1024;
constexpr int Middle = Canvas / 2;
constexpr int Samples = 4;  // per pixel along each axis

constexpr int TubeHalf = 150;
constexpr int FlangeHalf = 210;
constexpr int FlangeInner = 360;  // distance of a flange's inner face from the middle
constexpr int FlangeOuter = 470;
constexpr int TubeEnd = 470;
constexpr int HubRadius = 220;
constexpr int BoltRadius = 80;

// Shade of a cylinder lying along an axis, lit from the top left:
// `offset` is the signed distance from its axis, `half` its radius.
QRgb Cylinder(int offset, int half, int lift) {
    // Brightness at nine points across the diameter, lit side first.
    static constexpr std::array<int, 9> Across = {70, 150, 212, 236, 210, 176, 140, 108, 62};
    const int t = std::clamp((offset + half) * 8 * 64 / (2 * half), 0, 8 * 64);  // 0..512
    const int i = std::min(t / 64, 7);
    const int f = t - i * 64;
    const int level = (Across[i] * (64 - f) + Across[i + 1] * f) / 64 + lift;
    return Rgb(level - 4, level, level + 8);
}

std::optional<QRgb> ColourAt(int x, int y) {
    const int dx = x - Middle;
    const int dy = y - Middle;
    const int d2 = dx * dx + dy * dy;

    if (d2 <= BoltRadius * BoltRadius) {
        const int hx = dx + 30;
        const int hy = dy + 30;
        const int lit = 200 - (hx * hx + hy * hy) / 60;
        return d2 >= (BoltRadius - 14) * (BoltRadius - 14) ? Rgb(60, 62, 70) : Rgb(lit, lit + 2, lit + 8);
    }
    if (d2 <= HubRadius * HubRadius) {
        if (d2 >= (HubRadius - 18) * (HubRadius - 18)) return Rgb(46, 48, 56);
        const int lit = 170 - (dx + dy) / 5;
        return Rgb(lit, lit + 2, lit + 8);
    }
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    // The two tubes, with a flange on each end.
    for (int axis = 0; axis < 2; ++axis) {
        const int along = axis == 0 ? ax : ay;
        const int across = axis == 0 ? dy : dx;
        const int acrossAbs = axis == 0 ? ay : ax;
        if (along >= FlangeInner && along <= FlangeOuter && acrossAbs <= FlangeHalf) {
            const QRgb shade = Cylinder(across, FlangeHalf, 0);
            return along <= FlangeInner + 14 || along >= FlangeOuter - 14 ? Scale(shade, 62) : shade;
        }
        if (along <= TubeEnd && acrossAbs <= TubeHalf) return Cylinder(across, TubeHalf, -12);
    }
    return std::nullopt;
}

}  // namespace

QImage DrawIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32);
    const int grid = size * Samples;
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            int red = 0, green = 0, blue = 0, covered = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    const int x = (2 * (px * Samples + sx) + 1) * (Canvas / 2) / grid;
                    const int y = (2 * (py * Samples + sy) + 1) * (Canvas / 2) / grid;
                    if (const auto colour = ColourAt(x, y)) {
                        red += qRed(*colour);
                        green += qGreen(*colour);
                        blue += qBlue(*colour);
                        ++covered;
                    }
                }
            if (covered == 0) {
                icon.setPixel(px, py, qRgba(0, 0, 0, 0));
                continue;
            }
            icon.setPixel(px, py,
                          qRgba(red / covered, green / covered, blue / covered, covered * 255 / (Samples * Samples)));
        }
    return icon;
}

}  // namespace flumox::art
