#pragma once

#include <cstdint>

namespace flumox {

// Nearest integer, halves to the even neighbour; saturates at the int32 range
// and maps NaN to 0, so no pointer position can overflow.
std::int32_t RoundHalfEven(double value);

// The same rounding, saturated into 16 bits (DownX, DownY).
std::int16_t RoundHalfEven16(double value);

// Cell under a pixel coordinate: rounded, then divided truncating toward zero,
// so a point less than one cell left of or above the board lands in column or
// row 0. A cell size of 0 or less gives -1 (off the board), never a division by zero.
std::int32_t CellFromPixel(double coordinate, std::int16_t cellSize);

}  // namespace flumox
