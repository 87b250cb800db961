/*
 * Pins the two pixel conversions. RoundHalfEven rounds to the nearest integer, sends ties to the
 * even neighbour, clamps to the int32 range and maps NaN to 0, and RoundHalfEven16 clamps to
 * int16. CellFromPixel rounds the coordinate the same way, then divides by the cell size,
 * truncating toward zero, and gives -1 for a cell size of 0 or below.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/pixel.h"

namespace flumox {
namespace {

TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbourAndSaturates) {
    struct Case {
        double value;
        std::int32_t expected;
    };
    // 2.4999 and 2.5001 show that only exact halves go to the even side; infinity clamps like any
    // too-large value.
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999, 2},
        {2.5001, 3},
        {-19.4, -19},
        {-19.6, -20},
        {7.0, 7},
        {1e12, std::numeric_limits<std::int32_t>::max()},
        {-1e12, std::numeric_limits<std::int32_t>::min()},
        {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
    EXPECT_EQ(RoundHalfEven16(40000.0), 32767);
    EXPECT_EQ(RoundHalfEven16(-40000.0), -32768);
}

// Truncation toward zero: a point less than one cell outside the board still
// counts as row or column 0.
TEST(CellFromPixel, TruncatesTowardZero) {
    struct Case {
        double coordinate;
        std::int16_t cellSize;
        std::int32_t expected;
    };
    // For cells of 20, 19.5 rounds to 20 and gives cell 1, while 19.4 rounds to 19 and gives 0.
    // -19.5 rounds to -20 and gives -1, but -19 truncates to 0. 639 with cells of 40 gives 15.
    const Case cases[] = {
        {0, 20, 0},    {19.4, 20, 0}, {19.5, 20, 1}, {-19, 20, 0},  {-19.5, 20, -1}, {-20, 20, -1}, {-39, 20, -1},
        {-40, 20, -2}, {319, 20, 15}, {320, 20, 16}, {639, 40, 15}, {20.5, 20, 1},   {100, 0, -1},  {100, -20, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellFromPixel(c.coordinate, c.cellSize), c.expected) << c.coordinate << " / " << c.cellSize;
}

}  // namespace
}  // namespace flumox
