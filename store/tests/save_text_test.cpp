/*
 * Checks the save text both ways. FormatSave must give the exact CRLF bytes for known values.
 * ReadSave must read a valid save whole or, when a file is damaged or short, keep every value
 * before the first bad line and none after it. Read feeds text to ReadSave, and ExtentOf turns a
 * SavedGame's optional fields into how far reading got, in file order. Each reading test starts
 * from ValidLines and alters or cuts one of its lines.
 */
#include "store/save_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "store/tests/save_test_support.h"

namespace flumox {
namespace {

// One row of blank cells as the file writes them. Each cell is written as 'A' plus its code, so 15
// is written as 'P', 0 as 'A' and a blank cell as 'a'.
const std::string BlankRow(16, 'a');

SavedGame Read(const std::string& text) {
    std::istringstream in(text);
    return ReadSave(in);
}

TEST(FormatSave, WritesTheExactBytesOfAKnownGame) {
    SaveValues values;
    values.choices = {2, 3, 4};
    values.leftTwips = 1200;
    values.topTwips = -857.142857;
    // Both grids are blanked first, so only the cells set below differ from BlankRow in the
    // expected text.
    for (auto* grid : {&values.board, &values.answer})
        for (auto& row : *grid) row.fill(CellBlank);
    values.board[0][0] = 15;
    values.board[0][15] = 0;
    values.board[7][6] = values.board[7][7] = values.board[7][8] = CellSlot;
    values.answer[7][6] = 1;
    values.answer[7][7] = 5;
    values.answer[7][8] = 4;
    values.remain = 255;
    values.cellSize = 20;

    // Seven value lines, then 16 board rows and 16 answer rows, 39 lines in all. Values that are
    // not negative get a leading space, and -857.142857 is written to four decimals as -857.1429.
    const std::string expected = JoinCrLf(Concat({
        {" 2 ", " 3 ", " 4 ", " 1200 ", "-857.1429 ", " 255 ", " 20 "},
        {"PaaaaaaaaaaaaaaA"},
        Repeat(BlankRow, 6),
        {"aaaaaaQQQaaaaaaa"},
        Repeat(BlankRow, 8),
        Repeat(BlankRow, 7),
        {"aaaaaaBFEaaaaaaa"},
        Repeat(BlankRow, 8),
    }));
    const std::string text = FormatSave(values);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), SaveLineCount);
}

TEST(FormatSave, AListWithoutChoiceIsWrittenAsMinusOne) {
    SaveValues values;
    values.choices = {-1, 1, 1};
    EXPECT_EQ(FormatSave(values).substr(0, 5), "-1 \r\n");
}

// A window far off (or reporting nonsense) must not make the whole file
// unreadable: the edges are kept within what the reader takes.
TEST(FormatSave, AnyReportedWindowPositionGivesAReadableFile) {
    // Values beyond the 32-bit range, infinities and NaN are tried, with top the negation of left.
    // Only completeness of the reread is checked, not which edge value is kept.
    for (double edge : {3e9, -1e12, std::numeric_limits<double>::infinity(), std::nan("")}) {
        SaveValues values;
        values.choices = {0, 1, 1};
        values.leftTwips = edge;
        values.topTwips = -edge;
        EXPECT_TRUE(Read(FormatSave(values)).complete) << edge;
    }
}

// How many values, in the file's order, were read before the first one that
// is missing; and whether every value after that one is missing too.
struct ReadExtent {
    int values = 0;
    bool stopsThere = true;
};

// Counts the leading run of present values; stopsThere is cleared if any later value is present,
// for example a board read while remain is missing.
ReadExtent ExtentOf(const SavedGame& saved) {
    const bool present[] = {saved.choices[0].has_value(), saved.choices[1].has_value(), saved.choices[2].has_value(),
                            saved.leftTwips.has_value(),  saved.topTwips.has_value(),   saved.remain.has_value(),
                            saved.cellSize.has_value(),   saved.board.has_value(),      saved.answer.has_value()};
    ReadExtent extent;
    while (extent.values < static_cast<int>(std::size(present)) && present[extent.values]) ++extent.values;
    for (int i = extent.values; i < static_cast<int>(std::size(present)); ++i) extent.stopsThere &= !present[i];
    return extent;
}

struct StopCase {
    const char* name;
    int line;                                // 1-based
    std::optional<std::string> replacement;  // empty: the file ends before this line
    int valuesRead;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class ReadSaveStopTest : public testing::TestWithParam<StopCase> {};

// What the window keeps after a failure depends on exactly how far reading got.
TEST_P(ReadSaveStopTest, KeepsEverythingBeforeTheFirstDamagedLineAndNothingAfter) {
    const StopCase& c = GetParam();
    auto lines = ValidLines();
    if (c.replacement) lines[c.line - 1] = *c.replacement;
    else lines.resize(c.line - 1);
    const SavedGame saved = Read(JoinCrLf(lines));
    EXPECT_FALSE(saved.complete);
    const ReadExtent extent = ExtentOf(saved);
    EXPECT_EQ(extent.values, c.valuesRead);
    EXPECT_TRUE(extent.stopsThere);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadSaveStopTest,
    testing::Values(StopCase{"Empty", 1, std::nullopt, 0}, StopCase{"StyleIndex10", 1, " 10 ", 0},
                    StopCase{"StyleIndexMinus1", 1, "-1 ", 0}, StopCase{"WidthIndex7", 2, " 7 ", 1},
                    StopCase{"HeightIndexMinus1", 3, "-1", 2}, StopCase{"LeftEdgeNotANumber", 4, "1e3", 3},
                    StopCase{"TopEdgeBeyond32Bits", 5, " 2147483648 ", 4},
                    StopCase{"RemainOutOfRange", 6, " 40000 ", 5}, StopCase{"CellSizeEmpty", 7, "", 6},
                    StopCase{"LastBoardRowShort", 23, "PPPP", 7}, StopCase{"ThirtyEightLines", 39, std::nullopt, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadSave, AValidSaveIsReadWhole) {
    const SavedGame saved = Read(JoinCrLf(ValidLines()));
    EXPECT_TRUE(saved.complete);
    EXPECT_EQ(ExtentOf(saved).values, 9);
    EXPECT_EQ(saved.Choice(ChoiceList::Type), 2);
    EXPECT_EQ(saved.Choice(ChoiceList::Width), 3);
    EXPECT_EQ(saved.Choice(ChoiceList::Height), 4);
    EXPECT_EQ(saved.remain, 5);
    EXPECT_EQ(saved.cellSize, 30);
}

TEST(ReadSave, ReadsBoardCharactersAsCodes) {
    auto lines = ValidLines();
    lines[7] =
        "bPPPPPPPPPPPPPPP"
        "XXXX";  // 20 characters: the last 4 are ignored
    // Index 38 is the last answer row; the byte 0xFF reads as 255 - 65 = 190.
    lines[38] = std::string(16, '\xFF');
    const SavedGame saved = Read(JoinCrLf(lines));
    ASSERT_TRUE(saved.complete);
    EXPECT_EQ((*saved.board)[0][0], 33);
    EXPECT_EQ((*saved.board)[0][15], 15);
    EXPECT_EQ((*saved.answer)[15][0], 190);
    EXPECT_EQ((*saved.answer)[15][15], 190);
}

TEST(ReadSave, WindowEdgesBeyond16BitsAreReadWithTheRest) {
    auto lines = ValidLines();
    // Both edges lie beyond the 16-bit range. The fraction of 70000.5 is dropped, and the checks
    // of remain and the board show that reading went on past these lines.
    lines[3] = "-40000 ";
    lines[4] = " 70000.5 ";
    const SavedGame saved = Read(JoinCrLf(lines));
    ASSERT_TRUE(saved.complete);
    EXPECT_EQ(saved.leftTwips, -40000);
    EXPECT_EQ(saved.topTwips, 70000);
    EXPECT_EQ(saved.remain, 5);
    EXPECT_EQ((*saved.board)[3][3], 15);
}

}  // namespace
}  // namespace flumox
