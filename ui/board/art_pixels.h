#pragma once

#include <cstdint>

namespace flumox {

// An image compiled into the program as pixels, written at build time from the
// committed art in ui/art/ (tools/artpixels), so that nothing is decoded at
// start-up: non-premultiplied 0xAARRGGBB, row by row.
struct ArtPixels {
    int width;
    int height;
    const std::uint32_t* argb;
};

extern const ArtPixels TileSheetPixels;
extern const ArtPixels WindowIcon16Pixels;
extern const ArtPixels WindowIcon32Pixels;
extern const ArtPixels WindowIcon48Pixels;
extern const ArtPixels WindowIcon64Pixels;

}  // namespace flumox
