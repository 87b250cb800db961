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

const std::string BlankRow(16, 'a');

bool Restore(const std::string& text, StartingWindow& start) {
    std::istringstream in(text);
    return RestoreGameFrom(in, start.game, start.window);
}

std::vector<std::string> Repeat(const std::string& line, int count) { return std::vector<std::string>(count, line); }

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> lines;
    for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

TEST(FormatSave, WritesTheExactBytesOfAKnownGame) {
    StartingWindow start;
    start.window.selected = {2, 3, 4};
    start.window.left = 1200;
    start.window.top = -857.142857;
    GameState& game = start.game;
    for (auto* grid : {&game.Board, &game.Answer})
        for (auto& row : *grid) row.fill(CellBlank);
    game.Board[0][0] = 15;
    game.Board[0][15] = 0;
    game.Board[7][6] = game.Board[7][7] = game.Board[7][8] = CellSlot;
    game.Answer[7][6] = 1;
    game.Answer[7][7] = 5;
    game.Answer[7][8] = 4;
    game.Remain = 255;
    game.CellSize = 20;

    const std::string expected = JoinCrLf(Concat({
        {" 2 ", " 3 ", " 4 ", " 1200 ", "-857.1429 ", " 255 ", " 20 "},
        {"PaaaaaaaaaaaaaaA"}, Repeat(BlankRow, 6), {"aaaaaaQQQaaaaaaa"}, Repeat(BlankRow, 8),
        Repeat(BlankRow, 7), {"aaaaaaBFEaaaaaaa"}, Repeat(BlankRow, 8),
    }));
    const std::string text = FormatSave(game, start.window);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), SaveLineCount);
}

TEST(FormatSave, AListWithoutChoiceIsWrittenAsMinusOne) {
    StartingWindow start;
    start.window.selected = {-1, 1, 1};
    EXPECT_EQ(FormatSave(start.game, start.window).substr(0, 5), "-1 \r\n");
}

// A window far off (or reporting nonsense) must not make the whole file
// unreadable: the edges are kept within what the reader takes.
TEST(FormatSave, AnyReportedWindowPositionGivesAReadableFile) {
    for (double edge : {3e9, -1e12, std::numeric_limits<double>::infinity(), std::nan("")}) {
        StartingWindow saved;
        saved.window.selected = {0, 1, 1};
        saved.window.left = edge;
        saved.window.top = -edge;
        StartingWindow restored;
        EXPECT_TRUE(Restore(FormatSave(saved.game, saved.window), restored)) << edge;
    }
}

struct RoundTripCase {
    const char* name;
    std::array<int, 3> lists;
    double left, top;
    std::int16_t remain, cellSize;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class RoundTripTest : public testing::TestWithParam<RoundTripCase> {};

// A game saved and read back gives the same choices, position and game; the
// restore deals two games (width, then height) before putting the saved one over them.
TEST_P(RoundTripTest, RestoresWhatWasSaved) {
    const RoundTripCase& c = GetParam();
    StartingWindow saved(1);
    for (ChoiceList list : {ChoiceList::Type, ChoiceList::Width, ChoiceList::Height})
        saved.window.SelectIndex(list, c.lists[static_cast<std::size_t>(list)]);
    saved.window.left = c.left;
    saved.window.top = c.top;
    saved.game.Remain = c.remain;
    saved.game.CellSize = c.cellSize;
    saved.game.Board[0][1] = 33;   // "b": hand-edited codes survive as well
    saved.game.Answer[15][15] = 190;

    StartingWindow restored(2);
    ASSERT_TRUE(Restore(FormatSave(saved.game, saved.window), restored));

    const std::vector<FakeSaveWindow::Choice> choices{
        {ChoiceList::Type, c.lists[0]}, {ChoiceList::Width, c.lists[1]}, {ChoiceList::Height, c.lists[2]}};
    EXPECT_EQ(restored.window.choices, choices);
    EXPECT_EQ(restored.window.gamesDealt, 2);
    EXPECT_EQ(restored.window.left, c.left);
    EXPECT_EQ(restored.window.top, c.top);
    EXPECT_EQ(restored.game.Remain, c.remain);
    EXPECT_EQ(restored.game.CellSize, c.cellSize);
    EXPECT_EQ(restored.game.Board, saved.game.Board);
    EXPECT_EQ(restored.game.Answer, saved.game.Answer);
    EXPECT_EQ(restored.game.AreaWidth, c.lists[1] + 2);
    EXPECT_EQ(restored.game.AreaHeight, c.lists[2] + 2);
    EXPECT_EQ(restored.game.AreaLeft, AreaFirst(c.lists[1] + 2));
    EXPECT_EQ(restored.game.AreaBottom, AreaLast(c.lists[2] + 2));
    EXPECT_FALSE(restored.game.Dragging);
}

INSTANTIATE_TEST_SUITE_P(Games, RoundTripTest, testing::Values(
    RoundTripCase{"DefaultGame", {0, 1, 1}, 0, 0, 9, 20},
    RoundTripCase{"LargestGameCleared", {9, 6, 6}, 1200, 900, ResultClear, 40},
    RoundTripCase{"SmallestGamePerfect", {4, 0, 0}, -15, -30000, ResultPerfect, 30},
    RoundTripCase{"WideAndFlat", {1, 6, 0}, 32767, -32768, 63, 20},
    RoundTripCase{"SecondScreenBeyond16Bits", {5, 2, 3}, 40000, -40005, 7, 26},
    RoundTripCase{"FarAwayUpTo7Digits", {3, 3, 4}, 9999990, -5000000, 0, 20},
    RoundTripCase{"CellSizeOutOfBoundsKept", {2, 5, 1}, 15, 15, 12, 100},
    RoundTripCase{"CellSizeZeroKept", {2, 1, 5}, 15, 15, 12, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A valid save whose values differ from the defaults, so that what stays after
// a failure can be told apart from what the fallback makes.
std::vector<std::string> ValidLines() {
    return Concat({{" 2 ", " 3 ", " 4 ", " 1200 ", " 900 ", " 5 ", " 30 "},
                   Repeat("PPPPPPPPPPPPPPPP", 16), Repeat("aaaaaaaaaaaaaaaa", 16)});
}

struct DamageCase {
    const char* name;
    int line;                                // 1-based
    std::optional<std::string> replacement;  // empty: the file ends before this line
    double left, top;
    std::int16_t cellSize;
};

constexpr double Left0 = StartingWindow::DefaultLeft;
constexpr double Top0 = StartingWindow::DefaultTop;

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedSaveTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedSaveTest, FallsBackKeepingWhatWasAppliedBefore) {
    const DamageCase& c = GetParam();
    auto lines = ValidLines();
    if (c.replacement)
        lines[c.line - 1] = *c.replacement;
    else
        lines.resize(c.line - 1);

    StartingWindow start;
    EXPECT_FALSE(Restore(JoinCrLf(lines), start));
    ExpectFreshDefaultGame(start.game, start.window);
    EXPECT_EQ(start.window.left, c.left);
    EXPECT_EQ(start.window.top, c.top);
    EXPECT_EQ(start.game.CellSize, c.cellSize);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveTest, testing::Values(
    DamageCase{"Empty", 1, std::nullopt, Left0, Top0, 20},
    DamageCase{"EmptyFirstLine", 1, "", Left0, Top0, 20},
    DamageCase{"StyleIndex10", 1, " 10 ", Left0, Top0, 20},
    DamageCase{"StyleIndexMinus1", 1, "-1 ", Left0, Top0, 20},
    DamageCase{"WidthIndex7", 2, " 7 ", Left0, Top0, 20},
    DamageCase{"WidthIndexMinus1", 2, "-1", Left0, Top0, 20},
    DamageCase{"HeightIndex7", 3, " 7 ", Left0, Top0, 20},
    DamageCase{"HeightNotANumber", 3, "x", Left0, Top0, 20},
    DamageCase{"EndsAfterLists", 4, std::nullopt, Left0, Top0, 20},
    DamageCase{"LeftEdgeNotANumber", 4, "1e3", Left0, Top0, 20},
    DamageCase{"TopEdgeBeyond32Bits", 5, " 2147483648 ", 1200, Top0, 20},
    DamageCase{"RemainOutOfRange", 6, " 40000 ", 1200, 900, 20},
    DamageCase{"CellSizeEmpty", 7, "", 1200, 900, 20},
    DamageCase{"FirstBoardRow15Characters", 8, "PPPPPPPPPPPPPPP", 1200, 900, 30},
    DamageCase{"BoardRowWithSpace", 15, "PPPPPPP PPPPPPPP", 1200, 900, 30},
    DamageCase{"AnswerRowWithDigit", 30, "aaaaaaaa1aaaaaaa", 1200, 900, 30},
    DamageCase{"LastRowEmpty", 39, "", 1200, 900, 30},
    DamageCase{"ThirtyEightLines", 39, std::nullopt, 1200, 900, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RestoreGameFrom, DefaultsRunTheirChangeHandlingEvenWhenAlreadyChosen) {
    auto lines = ValidLines();
    lines[0] = " 0 ";
    lines[1] = " 1 ";
    lines[2] = " 1 ";
    lines[5] = "x";
    StartingWindow start;
    EXPECT_FALSE(Restore(JoinCrLf(lines), start));
    EXPECT_EQ(start.window.choices.size(), 6u);
    EXPECT_EQ(start.window.gamesDealt, 4);
    ExpectFreshDefaultGame(start.game, start.window);
}

TEST(RestoreGameFrom, ReadsBoardCharactersAsCodes) {
    auto lines = ValidLines();
    lines[7] = "bPPPPPPPPPPPPPPP" "XXXX";  // 20 characters: the last 4 are ignored
    lines[38] = std::string(16, '\xFF');
    StartingWindow start;
    ASSERT_TRUE(Restore(JoinCrLf(lines), start));
    EXPECT_EQ(start.game.Board[0][0], 33);
    EXPECT_EQ(start.game.Board[0][15], 15);
    EXPECT_EQ(start.game.Answer[15][0], 190);
    EXPECT_EQ(start.game.Answer[15][15], 190);
}

TEST(RestoreGameFrom, WindowEdgesBeyond16BitsRestoreWithTheRest) {
    auto lines = ValidLines();
    lines[3] = "-40000 ";
    lines[4] = " 70000.5 ";
    StartingWindow start;
    ASSERT_TRUE(Restore(JoinCrLf(lines), start));
    EXPECT_EQ(start.window.left, -40000);
    EXPECT_EQ(start.window.top, 70000);
    EXPECT_EQ(start.game.Remain, 5);
    EXPECT_EQ(start.game.Board[3][3], 15);
}

// The file's line ends: CR, optionally followed by one LF.
TEST(RestoreGameFrom, LineEnds) {
    const auto lines = ValidLines();
    std::string crOnly, mixed, lfOnly, lastWithoutEnd = JoinCrLf(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        crOnly += lines[i] + "\r";
        mixed += lines[i] + (i % 2 ? "\r" : "\r\n");
        lfOnly += lines[i] + "\n";
    }
    lastWithoutEnd.resize(lastWithoutEnd.size() - 2);
    const std::string extraLines = JoinCrLf(lines) + "garbage\r\n\r\n x \n\r\n";

    for (const std::string* text : std::initializer_list<const std::string*>{&crOnly, &mixed, &lastWithoutEnd, &extraLines}) {
        StartingWindow start;
        EXPECT_TRUE(Restore(*text, start)) << *text;
        EXPECT_EQ(start.game.Answer[15][15], CellBlank);
        EXPECT_EQ(start.window.top, 900);
    }

    StartingWindow start;
    EXPECT_FALSE(Restore(lfOnly, start));
    ExpectFreshDefaultGame(start.game, start.window);
    EXPECT_EQ(start.window.left, StartingWindow::DefaultLeft);
}

// A LF right after CR LF starts the next line's text and spoils that line.
TEST(RestoreGameFrom, OnlyOneLfBelongsToALineEnd) {
    auto text = JoinCrLf(ValidLines());
    text.insert(text.find("\r\n") + 2, "\n");
    StartingWindow start;
    EXPECT_FALSE(Restore(text, start));
    EXPECT_EQ(start.window.choices.size(), 4u);  // style chosen, then the three defaults
}

}  // namespace
}  // namespace flumox
