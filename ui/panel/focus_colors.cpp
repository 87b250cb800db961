/*
 * Computes WCAG relative luminance and contrast ratios, and uses them to pick the focus ring's
 * colour and the board cursor's two band colours from a palette. RingColor and CursorColors each
 * try the palette's text colour first and fall back to fixed colours when its contrast is too low.
 */
#include "ui/panel/focus_colors.h"

#include <algorithm>
#include <cmath>

namespace flumox {
namespace {

// Linearises one sRGB channel in the range 0 to 1: a straight line near black, a 2.4 power above
// the threshold.
double Channel(double value) { return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); }

double Luminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * Channel(rgb.redF()) + 0.7152 * Channel(rgb.greenF()) + 0.0722 * Channel(rgb.blueF());
}

constexpr double RingContrast = 3.0;
// With two bands this far apart, any colour is at least 3:1 from one of them.
constexpr double BandContrast = RingContrast * RingContrast;

// On a tie, black is chosen.
QColor BlackOrWhite(const QColor& behind) {
    return ContrastRatio(Qt::black, behind) >= ContrastRatio(Qt::white, behind) ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // Adding 0.05 to each side keeps black from dividing by zero: black against white gives (1 +
    // 0.05) / (0 + 0.05) = 21, equal colours give 1, and the order of the arguments does not
    // matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor RingColor(const QPalette& palette) {
    const QColor behind = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    return ContrastRatio(text, behind) >= RingContrast ? text : BlackOrWhite(behind);
}

CursorBands CursorColors(const QPalette& palette) {
    const QColor text = palette.color(QPalette::WindowText);
    const QColor base = palette.color(QPalette::Base);
    if (ContrastRatio(text, base) >= BandContrast) return {text, base};
    return {Qt::black, Qt::white};
}

}  // namespace flumox
