#pragma once

#include <cstdint>

namespace flumox {

// The window and the panel are laid out in twips (1/1440 inch), so that they
// keep their proportions on screens of any density; the board itself is in pixels.
inline constexpr std::int32_t TwipsPerInch = 1440;

// Twips per screen pixel, to the nearest whole twip (halves to even). Never
// below 1, so that no screen report can make the sizing divide by zero.
std::int16_t TwipsPerPixel(double dotsPerInch);

// A length in twips as whole pixels, to the nearest pixel (halves to even).
int PixelsFromTwips(std::int32_t twips, std::int16_t twipsPerPixel);

}  // namespace flumox
