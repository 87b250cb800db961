// Hint, check and solve: what each gives away, on boards of every kind, and
// that hints alone finish every size of game.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/assist.h"
#include "game/cursor.h"
#include "game/generator.h"
#include "game/history.h"
#include "game/moves.h"
#include "test_support.h"

namespace flumox {
namespace {

constexpr std::int16_t Cell = 20;
constexpr CellCode R = LinkRight, D = LinkDown, L = LinkLeft, U = LinkUp;

// A 4 x 2 play area (rows 7-8, columns 6-9) built as a line over two pairs:
//   row 7:  R  RL  RL  L
//   row 8:  R  L   R   L
// so shapes repeat (R three times, L three times, RL twice). Its tiles start
// in row 1 in the order given; the area is empty.
GameState LineOverPairs(std::vector<CellCode> outside = {R, R | L, R | L, L, R, L, R, L}) {
    GameState game;
    game.CellSize = Cell;
    game.AreaWidth = 4;
    game.AreaHeight = 2;
    game.AreaLeft = 6;
    game.AreaRight = 9;
    game.AreaTop = 7;
    game.AreaBottom = 8;
    for (auto& row : game.Board) row.fill(CellBlank);
    for (auto& row : game.Answer) row.fill(CellBlank);
    const CellCode line[] = {R, R | L, R | L, L};
    const CellCode pairs[] = {R, L, R, L};
    for (int i = 0; i < 4; ++i) {
        game.Answer[7][6 + i] = line[i];
        game.Answer[8][6 + i] = pairs[i];
        game.Board[7][6 + i] = game.Board[8][6 + i] = CellSlot;
    }
    for (std::size_t i = 0; i < outside.size(); ++i) game.Board[1][i] = outside[i];
    game.Remain =
        static_cast<std::int16_t>(std::count_if(outside.begin(), outside.end(), [](CellCode c) { return c > 0; }));
    return game;
}

// Moves a tile as the rules would, without judging.
void Move(GameState& game, CursorCell from, CursorCell to) {
    const CellCode tile = game.Board[from.row][from.col];
    game.Board[from.row][from.col] = IsInsideArea(game, from.row, from.col) ? CellSlot : CellBlank;
    game.Board[to.row][to.col] = tile;
    const bool wasOutside = !IsInsideArea(game, from.row, from.col);
    const bool isOutside = !IsInsideArea(game, to.row, to.col);
    if (tile > 0) game.Remain = static_cast<std::int16_t>(game.Remain - wasOutside + isOutside);
}

// The area full with the two rows traded: every pipe fits, not as built.
GameState RowsTraded() {
    GameState game = LineOverPairs();
    for (int i = 0; i < 4; ++i) {
        Move(game, {1, 4 + i}, {7, 6 + i});
        Move(game, {1, i}, {8, 6 + i});
    }
    return game;
}

TEST(FindHint, GivesOneStepTowardTheBuiltLayout) {
    struct Case {
        const char* what;
        GameState game;
        Hint hint;
    };
    GameState firstInPlace = LineOverPairs({R, R, R | L, R | L, L, L, R, L});
    Move(firstInPlace, {1, 0}, {7, 6});  // R where it was built
    GameState wrongPlaced = LineOverPairs();
    Move(wrongPlaced, {1, 0}, {7, 7});  // R where RL was built; the other Rs' slots are free
    // Every slot built for R holds an L and both RLs are in, so the Rs
    // outside have nowhere to go; the first wrong L goes to a slot built for L.
    GameState slotsOfItsShapeTaken = LineOverPairs();
    Move(slotsOfItsShapeTaken, {1, 3}, {7, 6});
    Move(slotsOfItsShapeTaken, {1, 5}, {8, 6});
    Move(slotsOfItsShapeTaken, {1, 7}, {8, 8});
    Move(slotsOfItsShapeTaken, {1, 1}, {7, 7});
    Move(slotsOfItsShapeTaken, {1, 2}, {7, 8});
    GameState fullAndWrong = LineOverPairs();
    // RL and R traded at (7,7) and (8,6): the area is full, its pipes do not all meet.
    const CursorCell order[] = {{7, 6}, {8, 6}, {7, 8}, {7, 9}, {7, 7}, {8, 7}, {8, 8}, {8, 9}};
    for (int i = 0; i < 8; ++i) Move(fullAndWrong, {1, i}, order[i]);
    GameState clear = RowsTraded();
    clear.Remain = ResultClear;
    GameState perfect = LineOverPairs();
    perfect.Board = perfect.Answer;
    perfect.Remain = ResultPerfect;
    GameState carriedWithSlot = LineOverPairs();
    carriedWithSlot.Board[1][1] = CellBlank;
    carriedWithSlot.Dragging = true;
    carriedWithSlot.HeldTile = R | L;
    carriedWithSlot.PickRow = 1;
    carriedWithSlot.PickCol = 1;
    --carriedWithSlot.Remain;
    GameState carriedNoSlot = fullAndWrong;  // the R taken from (7,7), where RL was built
    carriedNoSlot.Board[7][7] = CellSlot;
    carriedNoSlot.Dragging = true;
    carriedNoSlot.HeldTile = R;
    carriedNoSlot.PickRow = 7;
    carriedNoSlot.PickCol = 7;
    const GameState strayTiles = LineOverPairs({D, U});  // tiles the built layout has no place for

    const Case cases[] = {
        {"the first tile outside, to the first slot of its shape",
         LineOverPairs(),
         {HintKind::Place, R, {1, 0}, {7, 6}}},
        {"a shape that occurs again goes to the next free slot of it",
         firstInPlace,
         {HintKind::Place, R, {1, 1}, {8, 6}}},
        {"tiles outside come before a wrong one inside", wrongPlaced, {HintKind::Place, R | L, {1, 1}, {7, 8}}},
        {"no slot for any tile outside: a wrong tile inside moves",
         slotsOfItsShapeTaken,
         {HintKind::Place, L, {7, 6}, {7, 9}}},
        {"a full area, not built: a wrong tile goes out to the nearest free cell",
         fullAndWrong,
         {HintKind::MoveOut, R, {7, 7}, {6, 7}}},
        {"CLEAR!!, though not built: finished", clear, {HintKind::Finished}},
        {"Perfect!!: finished", perfect, {HintKind::Finished}},
        {"a carried tile with a slot of its shape free",
         carriedWithSlot,
         {HintKind::PlaceCarried, R | L, {1, 1}, {7, 7}}},
        {"a carried tile whose slots are all taken: out, near where it came from",
         carriedNoSlot,
         {HintKind::PutDownOutside, R, {7, 7}, {6, 7}}},
        {"tiles the built layout does not have", strayTiles, {HintKind::Nothing}},
    };
    for (const Case& c : cases) EXPECT_EQ(FindHint(c.game), c.hint) << c.what;
}

TEST(CheckPlacedPipes, MarksTilesWithAPipeEndThatMeetsNoPipe) {
    struct Case {
        const char* what;
        GameState game;
        std::vector<CursorCell> tiles;
        int failingEnds;
        int placedTiles;
    };
    GameState twoThatMeet = LineOverPairs();
    Move(twoThatMeet, {1, 0}, {7, 6});
    Move(twoThatMeet, {1, 1}, {7, 7});
    GameState intoEmptySlot = LineOverPairs();
    Move(intoEmptySlot, {1, 1}, {7, 7});  // both ends face empty slots: open, not wrong
    GameState atTheEdge = LineOverPairs();
    Move(atTheEdge, {1, 3}, {7, 6});  // L against the area's left edge
    Move(atTheEdge, {1, 4}, {8, 9});  // R against its right edge
    GameState facingNoPipe = LineOverPairs();
    Move(facingNoPipe, {1, 4}, {7, 6});  // R facing an R, whose own end faces an empty slot
    Move(facingNoPipe, {1, 6}, {7, 7});
    GameState carried = twoThatMeet;  // the board as it lies: the carried tile is not on it
    carried.Board[7][7] = CellSlot;
    carried.Dragging = true;
    carried.HeldTile = R | L;

    const Case cases[] = {
        {"nothing placed", LineOverPairs(), {}, 0, 0},
        {"two tiles that meet", twoThatMeet, {}, 0, 2},
        {"ends facing empty slots", intoEmptySlot, {}, 0, 1},
        {"ends at the area's edge", atTheEdge, {{7, 6}, {8, 9}}, 2, 2},
        {"an end facing a tile without a pipe", facingNoPipe, {{7, 6}}, 1, 2},
        {"the rows traded: all fits", RowsTraded(), {}, 0, 8},
        {"a tile carried", carried, {}, 0, 1},
    };
    for (const Case& c : cases) {
        const CheckResult result = CheckPlacedPipes(c.game);
        EXPECT_EQ(result.tiles, c.tiles) << c.what;
        EXPECT_EQ(result.failingEnds, c.failingEnds) << c.what;
        EXPECT_EQ(result.placedTiles, c.placedTiles) << c.what;
    }
}

TEST(Solve, LaysTheBuiltLayoutAsOneStepToUndo) {
    struct Case {
        const char* what;
        GameState game;
    };
    GameState carried = LineOverPairs();
    Move(carried, {1, 0}, {7, 7});
    carried.Board[7][7] = CellSlot;
    carried.Dragging = true;
    carried.HeldTile = R;
    carried.PickRow = 7;
    carried.PickCol = 7;
    GameState clear = RowsTraded();
    clear.Remain = ResultClear;
    const Case cases[] = {{"a fresh deal", LineOverPairs()}, {"a tile carried", carried}, {"CLEAR!!", clear}};
    for (const Case& c : cases) {
        GameState game = c.game;
        UndoHistory history;
        testing::RecordingView view;
        const GameSnapshot before = TakeSnapshot(game);
        ASSERT_TRUE(history.Solve(game, view)) << c.what;
        EXPECT_EQ(game.Remain, ResultPerfect) << c.what;
        EXPECT_FALSE(game.Dragging) << c.what;
        EXPECT_EQ(game.Board, game.Answer) << c.what;
        EXPECT_EQ(view.calls, std::vector<std::string>{"board"}) << c.what;
        EXPECT_EQ(history.UndoCount(), 1u) << c.what;
        ASSERT_TRUE(history.Undo(game, view)) << c.what;
        EXPECT_EQ(TakeSnapshot(game), before) << c.what;
        ASSERT_TRUE(history.Redo(game, view)) << c.what;
        EXPECT_EQ(game.Remain, ResultPerfect) << c.what;
    }
    GameState perfect = LineOverPairs();
    UndoHistory history;
    NullBoardView view;
    ASSERT_TRUE(Solve(perfect, view));
    EXPECT_FALSE(history.Solve(perfect, view)) << "already built";
    EXPECT_FALSE(history.CanUndo());
}

// Press and release on cells, as the pointer or the keyboard's cursor does.
void PickUpAt(GameState& game, CursorCell cell, BoardView& view) {
    PickUp(game, view, CellCentrePixel(cell.col, game.CellSize), CellCentrePixel(cell.row, game.CellSize));
}
void DropAt(GameState& game, CursorCell cell, BoardView& view) {
    Drop(game, view, CellCentrePixel(cell.col, game.CellSize), CellCentrePixel(cell.row, game.CellSize));
}

int TilesInArea(const GameState& game) { return game.AreaWidth * game.AreaHeight; }

// Every size from a fresh deal; and every size again from an area filled at
// random first, which is full and wrong, so that hints must take tiles out.
TEST(FindHint, HintsAloneFinishEveryGameWithPerfect) {
    NullBoardView view;
    std::mt19937 shuffle(23);
    for (int width = 2; width <= 8; ++width) {
        for (int height = 2; height <= 8; ++height) {
            for (const bool filledAtRandom : {false, true}) {
                SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) +
                             (filledAtRandom ? ", filled at random" : ", fresh"));
                GameState game;
                game.CellSize = Cell;
                game.AreaWidth = static_cast<std::uint8_t>(width);
                game.AreaHeight = static_cast<std::uint8_t>(height);
                EngineRandomSource random(static_cast<std::uint64_t>(width * 10 + height));
                NewGame(game, random, view);
                if (filledAtRandom) {
                    std::vector<CursorCell> slots;
                    for (int row = game.AreaTop; row <= game.AreaBottom; ++row)
                        for (int col = game.AreaLeft; col <= game.AreaRight; ++col) slots.push_back({row, col});
                    std::shuffle(slots.begin(), slots.end(), shuffle);
                    for (const CursorCell slot : slots) {
                        const std::optional<CursorCell> tile = NextTileOutside(game, {0, 0});
                        ASSERT_TRUE(tile);
                        PickUpAt(game, *tile, view);
                        DropAt(game, slot, view);
                    }
                    if (IsResult(game.Remain)) continue;  // the random layout happened to fit
                }
                // As a keyboard player follows them: a hint, the tile picked up,
                // a hint for the carried tile, put down there. Each two such
                // moves put at least one tile where it was built.
                const int bound = 2 * TilesInArea(game) + 1;
                int moves = 0;
                while (!IsResult(game.Remain) && moves++ < bound) {
                    const Hint hint = FindHint(game);
                    ASSERT_TRUE(hint.kind == HintKind::Place || hint.kind == HintKind::MoveOut)
                        << static_cast<int>(hint.kind);
                    PickUpAt(game, hint.from, view);
                    const Hint carried = FindHint(game);
                    EXPECT_EQ(carried.kind,
                              hint.kind == HintKind::Place ? HintKind::PlaceCarried : HintKind::PutDownOutside);
                    EXPECT_EQ(carried.to, hint.to);
                    DropAt(game, carried.to, view);
                    ASSERT_FALSE(game.Dragging) << "the hinted cell took the tile";
                }
                EXPECT_EQ(game.Remain, ResultPerfect);
                EXPECT_EQ(FindHint(game).kind, HintKind::Finished);
            }
        }
    }
}

}  // namespace
}  // namespace flumox
