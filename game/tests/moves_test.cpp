/*
 * Checks the move rules against a table of event sequences. Each case starts from LoopGame and
 * runs its setup. Its presses, moves, releases and double-clicks then go to PickUp, DragTo, Drop
 * and RestartIfFinished. Dragging, Remain, chosen cells and the drawing calls recorded by
 * RecordingView are compared at the end. Place, ThreeCornersPlaced, Finished and
 * TwoRowsThatCanSwap edit the state directly to reach a starting point without events. Separate
 * tests pin the rounding of the press point, and DropHeldTileForShutDown, which puts a carried
 * tile back using the press point and the cell size in force at that moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/moves.h"
#include "test_support.h"

namespace flumox {
namespace {

using testing::RecordingView;
using Calls = std::vector<std::string>;

// Helpers aim 10 pixels into a cell of 20, its centre, so a press on (1,1) lands at (30,30).
constexpr int Cell = 20;

// A 2 x 2 loop (corners 3, 6, 9, 12 in rows 7-8, columns 7-8) with its tiles
// on row 1 and a tile 0 at (2,1), which never counts.
GameState LoopGame() {
    GameState game;
    game.CellSize = Cell;
    game.AreaWidth = game.AreaHeight = 2;
    game.AreaLeft = game.AreaTop = 7;
    game.AreaRight = game.AreaBottom = 8;
    // Both grids start blank so that only the cells set below matter; the area's board cells are
    // slots until tiles land in them.
    for (auto& row : game.Board) row.fill(CellBlank);
    for (auto& row : game.Answer) row.fill(CellBlank);
    game.Answer[7][7] = 3;
    game.Answer[7][8] = 6;
    game.Answer[8][7] = 9;
    game.Answer[8][8] = 12;
    game.Board[7][7] = game.Board[7][8] = game.Board[8][7] = game.Board[8][8] = CellSlot;
    game.Board[1][1] = 3;
    game.Board[1][2] = 6;
    game.Board[1][3] = 9;
    game.Board[1][4] = 12;
    game.Board[2][1] = 0;
    // Remain counts the four corners lying outside; tile 0 at (2,1) is left out of it.
    game.Remain = 4;
    return game;
}

// Moves a tile straight from one cell to another, keeping Remain counting.
void Place(GameState& game, int fromRow, int fromCol, int toRow, int toCol) {
    const CellCode tile = game.Board[fromRow][fromCol];
    // The vacated cell gets what an empty cell of its kind holds: a slot inside the area, blank
    // outside.
    game.Board[fromRow][fromCol] = IsInsideArea(game, fromRow, fromCol) ? CellSlot : CellBlank;
    game.Board[toRow][toCol] = tile;
    // Remain drops for any counting tile taken from outside, whatever its destination, and never
    // rises here; the setups only use it to move tiles into the area.
    if (tile > 0 && !IsInsideArea(game, fromRow, fromCol)) --game.Remain;
}

// All but the last corner (12, still on (1,4)) in place.
void ThreeCornersPlaced(GameState& game) {
    Place(game, 1, 1, 7, 7);
    Place(game, 1, 2, 7, 8);
    Place(game, 1, 3, 8, 7);
}

void Finished(GameState& game) {
    // Board equals Answer, so each area cell holds its tile, every outside cell is blank (tile 0
    // included), and the perfect result shows.
    game.Board = game.Answer;
    game.Remain = ResultPerfect;
}

// A 4 x 2 area whose answer is a line of four above two pairs: the two rows
// can trade places and every pipe still fits.
void TwoRowsThatCanSwap(GameState& game) {
    // Keeps LoopGame's CellSize, AreaTop, AreaBottom and height of 2, then widens the area to
    // columns 6–9 and clears both grids.
    game = LoopGame();
    game.AreaWidth = 4;
    game.AreaLeft = 6;
    game.AreaRight = 9;
    for (auto& row : game.Board) row.fill(CellBlank);
    for (auto& row : game.Answer) row.fill(CellBlank);
    const CellCode line[] = {1, 5, 5, 4};
    const CellCode pairs[] = {1, 4, 1, 4};
    for (int i = 0; i < 4; ++i) {
        game.Answer[7][6 + i] = line[i];
        game.Answer[8][6 + i] = pairs[i];
        game.Board[7][6 + i] = pairs[i];  // swapped
        game.Board[8][6 + i] = line[i];
    }
    // (8,9) is left empty and its tile 4 sits outside at (1,1), so Remain is 1 and one drop fills
    // the area with the rows swapped against the answer. The case expects ResultClear rather than
    // ResultPerfect.
    game.Board[8][9] = CellSlot;
    game.Board[1][1] = 4;
    game.Remain = 1;
}

// x and y are pixel positions; a DoubleClick carries none and leaves them 0.
struct Event {
    enum Kind { Press, Move, Release, DoubleClick } kind;
    double x = 0;
    double y = 0;
};

// Aims at a cell's centre: column times Cell plus 10 for x, and row likewise for y. For example,
// PressOn(1,4) gives (90,30).
Event PressOn(int row, int col) { return {Event::Press, col * Cell + 10.0, row * Cell + 10.0}; }
Event MoveTo(int row, int col) { return {Event::Move, col * Cell + 10.0, row * Cell + 10.0}; }
Event ReleaseOn(int row, int col) { return {Event::Release, col * Cell + 10.0, row * Cell + 10.0}; }
// Raw pixel positions, for points off a centre or off the board.
Event PressAt(double x, double y) { return {Event::Press, x, y}; }
Event MoveAt(double x, double y) { return {Event::Move, x, y}; }
Event ReleaseAt(double x, double y) { return {Event::Release, x, y}; }
Event DoubleClick() { return {Event::DoubleClick}; }

// One board cell expected after a case's events, checked by row, column and code.
struct CellIs {
    int row, col;
    CellCode code;
};

// dragging, remain and cells are checked after the last event, and cells names only the cells
// worth checking. calls is the whole sequence of drawing calls expected, so an empty list means
// nothing was drawn.
struct MoveCase {
    std::string name;
    std::function<void(GameState&)> setup;
    std::vector<Event> events;
    bool dragging;
    int remain;
    std::vector<CellIs> cells;
    Calls calls;
};

// gtest prints a failing parameter through PrintTo, and the case name alone identifies it.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

// Setup for cases that start from LoopGame unchanged.
const std::function<void(GameState&)> Nothing = [](GameState&) {};

// One case a line, so that the table reads as a table.
// clang-format off
const MoveCase kMoveCases[] = {
    // playing
    {"press on an empty cell lifts nothing", Nothing, {PressOn(0, 0)}, false, 4, {{0, 0, CellBlank}}, {}},
    {"press on a tile outside lifts it", Nothing, {PressOn(1, 1)}, true, 3, {{1, 1, CellBlank}}, {}},
    {"press on tile 0 outside keeps the count", Nothing, {PressOn(2, 1)}, true, 4, {{2, 1, CellBlank}}, {}},
    {"move and release without a tile do nothing", Nothing, {MoveTo(1, 1), ReleaseOn(1, 1)}, false, 4, {{1, 1, 3}}, {}},
    {"click without moving puts the tile back", Nothing, {PressOn(1, 1), ReleaseOn(1, 1)}, false, 4, {{1, 1, 3}}, {}},
    // carrying
    {"press while carrying is ignored", Nothing, {PressOn(1, 1), PressOn(1, 2)}, true, 3, {{1, 2, 6}}, {}},
    {"each move redraws the last cell, then the tile under the pointer", Nothing,
     {PressOn(1, 1), MoveTo(5, 5), MoveAt(5 * Cell + 19, 5 * Cell), MoveTo(6, 5)}, true, 3, {{5, 5, CellBlank}},
     {"cell 1 1", "tile 3 5 5", "cell 5 5", "tile 3 5 5", "cell 5 5", "tile 3 6 5"}},
    {"a move off the board redraws the last cell only", Nothing,
     {PressOn(1, 1), MoveTo(5, 5), MoveAt(-20, 100), MoveAt(100, 320)}, true, 3, {},
     {"cell 1 1", "tile 3 5 5", "cell 5 5", "cell 5 5"}},
    {"a release off the board keeps the tile carried", Nothing,
     {PressOn(1, 1), ReleaseAt(-20, 30), ReleaseAt(30, 16 * Cell), ReleaseAt(16 * Cell + 5, 30)}, true, 3, {}, {}},
    {"a release less than a cell left of the board lands in column 0", Nothing,
     {PressOn(1, 1), ReleaseAt(-19, 3 * Cell + 10)}, false, 4, {{3, 0, 3}, {1, 1, CellBlank}}, {}},
    {"a release less than a cell above the board lands in row 0", Nothing,
     {PressOn(1, 1), ReleaseAt(50, -19.4)}, false, 4, {{0, 2, 3}}, {}},
    {"a release on a tile keeps both where they are", Nothing,
     {PressOn(1, 1), ReleaseOn(1, 2)}, true, 3, {{1, 2, 6}, {1, 1, CellBlank}}, {}},
    {"the next release after a refused one drops", Nothing,
     {PressOn(1, 1), ReleaseOn(1, 2), MoveTo(4, 4), ReleaseOn(4, 4)}, false, 4, {{4, 4, 3}},
     {"cell 1 1", "tile 3 4 4"}},
    {"double-click while carrying does nothing", Nothing, {PressOn(1, 1), DoubleClick()}, true, 3, {}, {}},
    {"outside to inside lowers the count", Nothing, {PressOn(1, 1), ReleaseOn(7, 7)}, false, 3, {{7, 7, 3}}, {}},
    {"inside to outside raises it",
     [](GameState& g) { Place(g, 1, 1, 7, 7); }, {PressOn(7, 7), ReleaseOn(3, 3)}, false, 4,
     {{7, 7, CellSlot}, {3, 3, 3}}, {}},
    {"inside to inside keeps it",
     [](GameState& g) { Place(g, 1, 1, 7, 7); }, {PressOn(7, 7), ReleaseOn(8, 8)}, false, 3,
     {{7, 7, CellSlot}, {8, 8, 3}}, {}},
    {"tile 0 into the area keeps the count", Nothing, {PressOn(2, 1), ReleaseOn(7, 7)}, false, 4, {{7, 7, 0}}, {}},
    // judging
    {"the last tile in with a mismatch is placed and nothing drawn",
     [](GameState& g) {
         // Three tiles go into wrong places, leaving 9 as the last one outside. Dropping it fills
         // the area, but the layout fails, so Remain reaches 0 with no result and nothing is
         // drawn.
         Place(g, 1, 1, 7, 7);
         Place(g, 1, 2, 7, 8);
         Place(g, 1, 4, 8, 7);  // 12 where 9 belongs
     },
     {PressOn(1, 3), ReleaseOn(8, 8)}, false, 0, {{8, 8, 9}, {2, 1, 0}}, {}},
    {"a pipe end facing the area's border fails the judge",
     [](GameState& g) {
         ThreeCornersPlaced(g);
         // The last corner becomes a tile with three pipe ends, and dropped at (8,8) one faces the
         // area's edge. The 13 checked afterwards is this combination's code.
         g.Board[1][4] = LinkRight | LinkLeft | LinkUp;
     },
     {PressOn(1, 4), ReleaseOn(8, 8)}, false, 0, {{8, 8, 13}}, {}},
    {"the answer's layout is perfect and tile 0 outside vanishes", ThreeCornersPlaced,
     {PressOn(1, 4), ReleaseOn(8, 8)}, false, ResultPerfect, {{8, 8, 12}, {2, 1, CellBlank}}, {"board"}},
    {"another layout where all pipes fit is clear", TwoRowsThatCanSwap,
     {PressOn(1, 1), ReleaseOn(8, 9)}, false, ResultClear, {{8, 9, 4}}, {"board"}},
    {"a drop into the area while tiles lie outside never judges",
     [](GameState& g) { Place(g, 1, 1, 7, 7); Place(g, 1, 2, 7, 8); },
     {PressOn(1, 3), ReleaseOn(8, 7)}, false, 1, {{8, 7, 9}}, {}},
    {"a drop of tile 0 outside with nothing left does not judge; the next drop inside does",
     [](GameState& g) {
         // All four corners are in place, but tile 0 is still outside. Moving it elsewhere outside
         // does not judge; lifting (7,7) and putting it back does, and tile 0 is then gone from
         // (3,3).
         ThreeCornersPlaced(g);
         Place(g, 1, 4, 8, 8);
     },
     {PressOn(2, 1), ReleaseOn(3, 3), PressOn(7, 7), ReleaseOn(7, 7)}, false, ResultPerfect,
     {{3, 3, CellBlank}}, {"board"}},
    {"empty slots left inside receive tile 0",
     [](GameState& g) {
         // The answer holds a two-cell piece on row 7 and tile 0 in both row-8 cells. With one
         // counting tile outside, dropping it judges. The two empty slots are expected to receive
         // tile 0, while both outside tile 0s vanish.
         g.Answer[7][7] = LinkRight;
         g.Answer[7][8] = LinkLeft;
         g.Answer[8][7] = g.Answer[8][8] = 0;
         for (int col = 1; col <= 4; ++col) g.Board[1][col] = CellBlank;
         g.Board[1][1] = LinkRight;
         g.Board[7][8] = LinkLeft;
         g.Board[2][2] = 0;
         g.Remain = 1;
     },
     {PressOn(1, 1), ReleaseOn(7, 7)}, false, ResultPerfect,
     {{8, 7, 0}, {8, 8, 0}, {2, 1, CellBlank}, {2, 2, CellBlank}}, {"board"}},
    // finished
    {"a press on a tile after a result takes it off first", Finished, {PressOn(7, 7)}, true, 0,
     {{7, 7, CellSlot}}, {"board"}},
    {"putting it back brings the same result", Finished, {PressOn(7, 7), ReleaseOn(7, 7)}, false, ResultPerfect,
     {{7, 7, 3}}, {"board", "board"}},
    {"a press on an empty cell keeps the result", Finished, {PressOn(0, 0), ReleaseOn(0, 0)}, false,
     ResultPerfect, {}, {}},
    {"a double-click on an empty cell after a result deals a new game", Finished,
     {PressOn(0, 0), ReleaseOn(0, 0), DoubleClick(), ReleaseOn(0, 0)}, false, 4, {{7, 7, CellSlot}}, {"board"}},
    {"a double-click on a tile after a result lifts, puts back, then deals", Finished,
     {PressOn(7, 7), ReleaseOn(7, 7), DoubleClick(), ReleaseOn(7, 7)}, false, 4, {{7, 7, CellSlot}},
     {"board", "board", "board"}},
    {"a double-click while playing changes nothing", Nothing,
     {PressOn(0, 0), ReleaseOn(0, 0), DoubleClick(), ReleaseOn(0, 0)}, false, 4, {{1, 1, 3}}, {}},
    // input that only a damaged save file or a wrongly sized view could give
    {"a press off the board is ignored", Nothing,
     {PressAt(-25, 30), PressAt(30, 16 * Cell + 1), PressAt(1e12, -1e12)}, false, 4, {}, {}},
    {"a code that is no cell code is never carried", [](GameState& g) { g.Board[1][1] = 33; },
     {PressOn(1, 1), MoveTo(2, 2)}, false, 4, {{1, 1, 33}}, {}},
    {"a code that is no cell code carries no pipe ends",
     [](GameState& g) {
         // Code 33 sits just left of the area at (7,6). The judge must not count it, and the
         // result must leave that cell blank.
         ThreeCornersPlaced(g);
         g.Board[7][6] = 33;  // its low bit would read as a pipe end facing the area
     },
     {PressOn(1, 4), ReleaseOn(8, 8)}, false, ResultPerfect, {{7, 6, CellBlank}}, {"board"}},
    {"a cell size of 0 turns every position off the board", [](GameState& g) { g.CellSize = 0; },
     {PressOn(1, 1), MoveTo(2, 2), ReleaseOn(2, 2)}, false, 4, {{1, 1, 3}}, {}},
};
// clang-format on

class MoveRules : public ::testing::TestWithParam<MoveCase> {};

// Each case gets its own LoopGame, view and random source, so no state passes between cases.
TEST_P(MoveRules, FollowTheStateTable) {
    const MoveCase& c = GetParam();
    GameState game = LoopGame();
    c.setup(game);
    RecordingView view;
    // A fixed seed makes a deal triggered by a double-click the same on every run; the cases check
    // only that (7,7) is a slot again and Remain is 4.
    EngineRandomSource random(3);
    // Only the final state is checked, so the effects of intermediate events show only through the
    // recorded calls.
    for (const Event& event : c.events) {
        switch (event.kind) {
            case Event::Press: PickUp(game, view, event.x, event.y); break;
            case Event::Move: DragTo(game, view, event.x, event.y); break;
            case Event::Release: Drop(game, view, event.x, event.y); break;
            case Event::DoubleClick: RestartIfFinished(game, random, view); break;
        }
    }
    EXPECT_EQ(game.Dragging, c.dragging);
    EXPECT_EQ(game.Remain, c.remain);
    for (const CellIs& cell : c.cells)
        EXPECT_EQ(game.Board[cell.row][cell.col], cell.code) << "cell " << cell.row << "," << cell.col;
    // The lists are compared whole, so an extra or missing redraw fails the case.
    EXPECT_EQ(view.calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(StateTable, MoveRules, ::testing::ValuesIn(kMoveCases), [](const auto& info) {
    std::string name;
    // gtest names allow only letters, digits and '_', so every other character becomes '_'; the
    // cast keeps isalnum's argument within unsigned char. For example, "tile 0 into the area keeps
    // the count" becomes tile_0_into_the_area_keeps_the_count.
    for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

// PickUp stores the press point rounded half to even, whether or not a tile lies there. (2.5, 3.5)
// gives (2, 4) with nothing held, and (30.5, 29.5) gives (30, 30) and lifts tile 3 from (1,1).
TEST(PickUp, RecordsThePressRoundedHalfToEven) {
    GameState game = LoopGame();
    NullBoardView view;
    PickUp(game, view, 2.5, 3.5);
    EXPECT_EQ(game.DownX, 2);
    EXPECT_EQ(game.DownY, 4);
    EXPECT_EQ(game.HeldTile, CellBlank);
    PickUp(game, view, 1 * Cell + 10.5, 1 * Cell + 9.5);
    EXPECT_EQ(game.DownX, 30);
    EXPECT_EQ(game.DownY, 30);
    EXPECT_EQ(game.HeldTile, 3);
    EXPECT_EQ(game.DragRow, 1);
    EXPECT_EQ(game.DragCol, 1);
}

TEST(ShutDownDrop, PutsTheCarriedTileBackWithoutLosingIt) {
    struct Case {
        std::string name;
        int pickRow, pickCol;
        std::int16_t cellSizeAtClose;
        int landRow, landCol;  // where the tile must end
        int remain;
    };
    // Picked with cells of 20 at (1,1): the press point is (30, 30).
    const Case cases[] = {
        {"same cell size: back on the pick cell", 1, 1, 20, 1, 1, 4},
        {"larger cells: the press point now lies on (0,0), an empty cell", 1, 1, 40, 0, 0, 4},
        {"the press point lies on a tile: back on the pick cell", 1, 1, 10, 1, 1, 4},
    };
    // The press point (30,30) is resolved with the cell size in force at close. With cells of 40
    // it falls in (0,0), which is empty, so the tile lands there. With cells of 10 it falls in
    // (3,3), which holds a tile, so the tile returns to the cell it was picked from.
    for (const Case& c : cases) {
        GameState game = LoopGame();
        game.Board[3][3] = 6;  // under (30, 30) with cells of 10
        NullBoardView view;
        PickUp(game, view, c.pickCol * Cell + 10, c.pickRow * Cell + 10);
        ASSERT_TRUE(game.Dragging);
        // The cell size changes after the press and before the close, as each case requires.
        game.CellSize = c.cellSizeAtClose;
        DropHeldTileForShutDown(game, view);
        EXPECT_FALSE(game.Dragging) << c.name;
        EXPECT_EQ(game.Board[c.landRow][c.landCol], 3) << c.name;
        EXPECT_EQ(game.Remain, c.remain) << c.name;
    }
}

// Tile 12 is lifted from (8,8) with a press at (170,170). With cells of 30 that point truncates to
// cell 5, outside the area, so the tile lands at (5,5) and Remain becomes 1. The second game keeps
// the cell size, so the tile returns to the last slot and the judge gives ResultPerfect.
TEST(ShutDownDrop, JudgesWhenTheLastTileGoesBackIntoTheArea) {
    GameState game = LoopGame();
    ThreeCornersPlaced(game);
    Place(game, 1, 4, 8, 8);
    RecordingView view;
    PickUp(game, view, 8 * Cell + 10, 8 * Cell + 10);
    // The pointer's last position, which would be cell (10,10) with cells of 30, is not where the
    // tile goes; only the press point counts.
    DragTo(game, view, 300, 300);
    game.CellSize = 30;  // the press point (170, 170) now lies on (5,5), an empty cell outside
    DropHeldTileForShutDown(game, view);
    EXPECT_EQ(game.Board[5][5], 12);
    EXPECT_EQ(game.Remain, 1);

    GameState same = LoopGame();
    ThreeCornersPlaced(same);
    Place(same, 1, 4, 8, 8);
    PickUp(same, view, 8 * Cell + 10, 8 * Cell + 10);
    DropHeldTileForShutDown(same, view);
    EXPECT_EQ(same.Remain, ResultPerfect);
}

}  // namespace
}  // namespace flumox
