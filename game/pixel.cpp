/*
 * Turns pointer coordinates into whole pixels and board cells: both exported roundings share
 * RoundHalfEven, and CellFromPixel divides its result by the cell size.
 */
#include "game/pixel.h"

#include <cmath>
#include <limits>

namespace flumox {

std::int32_t RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (value <= lowest) return std::numeric_limits<std::int32_t>::min();
    if (value >= highest) return std::numeric_limits<std::int32_t>::max();
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double rounded = floor;
    // Ties go to the even neighbour: 2.5 stays 2 and 3.5 becomes 4, while -2.5 has floor -3, whose
    // fmod is -1, so it becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
    return static_cast<std::int32_t>(rounded);
}

std::int16_t RoundHalfEven16(double value) {
    const std::int32_t rounded = RoundHalfEven(value);
    if (rounded < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    if (rounded > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(rounded);
}

std::int32_t CellFromPixel(double coordinate, std::int16_t cellSize) {
    if (cellSize <= 0) return -1;
    // With a cell size of 20, pixel 39.5 rounds to 40 and lands in cell 2.
    return RoundHalfEven(coordinate) / cellSize;
}

}  // namespace flumox
