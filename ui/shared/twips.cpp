#include "ui/shared/twips.h"

#include "game/pixel.h"

namespace flumox {

std::int16_t TwipsPerPixel(double dotsPerInch) {
    if (!(dotsPerInch > 0.0)) return 15;  // a screen that reports nothing is taken as 96 per inch
    const std::int32_t twips = RoundHalfEven(TwipsPerInch / dotsPerInch);
    if (twips < 1) return 1;
    if (twips > 1440) return 1440;
    return static_cast<std::int16_t>(twips);
}

int PixelsFromTwips(std::int32_t twips, std::int16_t twipsPerPixel) {
    return RoundHalfEven(static_cast<double>(twips) / twipsPerPixel);
}

}  // namespace flumox
