/*
 * Tests reading a board row from a save line and writing one back. Each of the first 16 characters
 * becomes a cell code counted up from 'A', any character below 'A' fails the row, and formatting
 * then reading gives back the same row for codes 0 to 190.
 */
#include "store/board_row.h"

#include <gtest/gtest.h>

#include <string>

namespace flumox {
namespace {

// A row with all its cells set to one code, so that whole rows can be compared at once.
BoardRow RowOf(CellCode code) {
    BoardRow row;
    row.fill(code);
    return row;
}

TEST(ReadBoardRow, ReadsCellCodesColumnZeroFirst) {
    const auto row = ReadBoardRow("aaaaaaQQQaaaaaaa");
    ASSERT_TRUE(row.has_value());
    const BoardRow expected{32, 32, 32, 32, 32, 32, 16, 16, 16, 32, 32, 32, 32, 32, 32, 32};
    EXPECT_EQ(*row, expected);
    EXPECT_EQ(ReadBoardRow("ABCDEFGHIJKLMNOP"), (BoardRow{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

// Codes that are no cell codes are kept as read; the rules draw and judge
// them as empty places.
TEST(ReadBoardRow, StoresAnyCodeFromAUpToByte255) {
    EXPECT_EQ(ReadBoardRow(std::string(16, 'b')), RowOf(33));
    // Byte 0x80 is 128, and 128 minus 'A' (65) gives 63.
    EXPECT_EQ(ReadBoardRow(std::string(16, '\x80')), RowOf(63));
    EXPECT_EQ(ReadBoardRow(std::string(16, '\xFF')), RowOf(190));
}

TEST(ReadBoardRow, IgnoresCharactersAfterTheSixteenth) {
    EXPECT_EQ(ReadBoardRow(std::string(16, 'a') + "  1\x01"), RowOf(CellBlank));
}

TEST(ReadBoardRow, FailsOnShortRowOrCharacterBelowA) {
    const std::string valid(16, 'a');
    EXPECT_FALSE(ReadBoardRow(""));
    EXPECT_FALSE(ReadBoardRow(valid.substr(0, 15)));
    // Each byte below 'A' is tried in the first, a middle and the last column.
    for (char below : {' ', '0', '9', '@', '\0', '\n', '\t'}) {
        for (std::size_t col : {0u, 7u, 15u}) {
            std::string line = valid;
            line[col] = below;
            EXPECT_FALSE(ReadBoardRow(line)) << "byte " << int(below) << " in column " << col;
        }
    }
}

TEST(FormatBoardRow, EveryReadableCodeRoundTrips) {
    // 190 is byte 0xFF minus 'A', the highest code one character can carry.
    for (int code = 0; code <= 190; ++code) {
        const std::string line = FormatBoardRow(RowOf(static_cast<CellCode>(code)));
        ASSERT_EQ(line.size(), 16u);
        EXPECT_EQ(ReadBoardRow(line), RowOf(static_cast<CellCode>(code))) << code;
    }
    EXPECT_EQ(FormatBoardRow(BoardRow{15, 0, 16, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 1}),
              "PAQaaaaaaaaaaaaB");
}

}  // namespace
}  // namespace flumox
