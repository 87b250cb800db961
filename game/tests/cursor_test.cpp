/*
 * Tests the keyboard cursor helpers: single steps and row jumps that stay on the board, scans for
 * the next tile outside the area or the next empty slot that wrap round the board, and cell
 * centres that map back to their cell. Each table case carries a name that PrintTo hands to the
 * test output.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/cursor.h"
#include "game/pixel.h"

namespace flumox {
namespace {

struct StepCase {
    std::string name;
    CursorCell from;
    CursorMove move;
    CursorCell to;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// The last case moves up from a cell off the board and lands on {0, 15}: both coordinates end on
// the board, not only the one the step changes.
const StepCase kSteps[] = {
    {"left", {5, 5}, CursorMove::Left, {5, 4}},
    {"right", {5, 5}, CursorMove::Right, {5, 6}},
    {"up", {5, 5}, CursorMove::Up, {4, 5}},
    {"down", {5, 5}, CursorMove::Down, {6, 5}},
    {"left stops at column 0", {3, 0}, CursorMove::Left, {3, 0}},
    {"right stops at column 15", {3, 15}, CursorMove::Right, {3, 15}},
    {"up stops at row 0", {0, 7}, CursorMove::Up, {0, 7}},
    {"down stops at row 15", {15, 7}, CursorMove::Down, {15, 7}},
    {"home goes to the row's first cell", {9, 12}, CursorMove::RowStart, {9, 0}},
    {"end goes to the row's last cell", {9, 3}, CursorMove::RowEnd, {9, 15}},
    {"a cell off the board comes back onto it", {-4, 20}, CursorMove::Up, {0, 15}},
};

class CursorSteps : public ::testing::TestWithParam<StepCase> {};

// The expected cell is compared whole, so a step that also shifts the other coordinate fails.
TEST_P(CursorSteps, StayOnTheBoard) { EXPECT_EQ(MoveCursor(GetParam().from, GetParam().move), GetParam().to); }

INSTANTIATE_TEST_SUITE_P(Table, CursorSteps, ::testing::ValuesIn(kSteps));

// A 2 x 2 area (rows and columns 7 and 8) with one slot left, three tiles
// outside (a tile 0 among them, which never needs placing).
GameState Scattered() {
    GameState game;
    game.AreaWidth = game.AreaHeight = 2;
    game.AreaLeft = game.AreaTop = 7;
    game.AreaRight = game.AreaBottom = 8;
    for (auto& row : game.Board) row.fill(CellBlank);
    // Tiles 3 and 9 lie inside the area, so NextTileOutside must pass over them.
    game.Board[7][7] = 3;
    game.Board[7][8] = CellSlot;
    game.Board[8][7] = 9;
    game.Board[8][8] = CellSlot;
    game.Board[2][4] = 6;
    game.Board[2][9] = 0;
    game.Board[12][1] = 12;
    return game;
}

struct JumpCase {
    std::string name;
    bool toTile;  // else to an empty slot
    CursorCell from;
    // Empty when the scan finds no cell of the kind sought.
    std::optional<CursorCell> to;
};

void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }

// The start cell is checked last: from {2, 4} the next tile is {12, 1}, and a tile is found from
// itself only once it is the sole one left.
const JumpCase kJumps[] = {
    {"first tile outside from the top", true, {0, 0}, CursorCell{2, 4}},
    {"tile 0 and tiles inside are passed over", true, {2, 4}, CursorCell{12, 1}},
    {"past the last one it wraps round", true, {12, 1}, CursorCell{2, 4}},
    {"from the last cell it wraps round", true, {15, 15}, CursorCell{2, 4}},
    {"first empty slot", false, {0, 0}, CursorCell{7, 8}},
    {"the next slot", false, {7, 8}, CursorCell{8, 8}},
    {"slots wrap round", false, {8, 8}, CursorCell{7, 8}},
};

class CursorJumps : public ::testing::TestWithParam<JumpCase> {};

TEST_P(CursorJumps, FindTheNextInScanOrder) {
    const JumpCase& c = GetParam();
    const GameState game = Scattered();
    EXPECT_EQ(c.toTile ? NextTileOutside(game, c.from) : NextEmptySlot(game, c.from), c.to);
}

INSTANTIATE_TEST_SUITE_P(Table, CursorJumps, ::testing::ValuesIn(kJumps));

TEST(CursorJumps, OnlyOneLeftIsFoundFromItself) {
    GameState game = Scattered();
    game.Board[2][4] = CellBlank;
    game.Board[8][8] = 6;
    // The extra parentheses keep the braced cell's comma from splitting the macro's arguments.
    EXPECT_EQ(NextTileOutside(game, {12, 1}), (CursorCell{12, 1}));
    EXPECT_EQ(NextEmptySlot(game, {7, 8}), (CursorCell{7, 8}));
}

TEST(CursorJumps, NoneLeftIsNothing) {
    GameState game = Scattered();
    game.Board[2][4] = game.Board[12][1] = CellBlank;
    game.Board[7][8] = 6;
    game.Board[8][8] = 12;
    EXPECT_EQ(NextTileOutside(game, {3, 3}), std::nullopt);
    EXPECT_EQ(NextEmptySlot(game, {3, 3}), std::nullopt);
}

// The keyboard presses where the rules will find the same cell, at every size
// the board can be drawn at.
TEST(CellCentrePixel, MapsBackToItsCellAtEveryCellSize) {
    for (std::int16_t size = 20; size <= 40; ++size) {
        for (int index = 0; index < BoardSize; ++index) {
            const int centre = CellCentrePixel(index, size);
            ASSERT_EQ(CellFromPixel(centre, size), index) << "size " << size;
            // At least a few pixels from either edge, not on one.
            ASSERT_GE(centre - index * size, size / 2 - 1);
            ASSERT_GE((index + 1) * size - centre, size / 2);
        }
    }
}

}  // namespace
}  // namespace flumox
