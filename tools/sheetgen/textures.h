#pragma once

// Natural textures for the styles. Each is a fixed function of the position
// and a seed, and repeats every SheetPicture pixels in both directions, so that
// a field of equal pictures (most of the board lies outside the play area)
// shows no seams.

#include "pixel_art.h"

namespace flumox::art {

// Wavy grain running across the picture, darker rings on a `base` colour.
QRgb WoodGrain(int x, int y, QRgb base, int seed);

// Upright ridges of bark with black furrows between them.
QRgb Bark(int x, int y, int seed);

// Marble on a `base` colour, with pale meandering veins.
QRgb Marble(int x, int y, QRgb base, int seed);

// Overlapping leaves on a dark-green ground.
QRgb Foliage(int x, int y, int seed);

}  // namespace flumox::art
