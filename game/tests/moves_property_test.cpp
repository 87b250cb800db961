/*
 * Plays many random games through PickUp, DragTo, Drop and RestartIfFinished, and after every
 * event checks that the board still holds exactly the answer's tiles. AnswerTiles gives the sorted
 * multiset of tiles in the answer's area. ExpectInvariants collects the board's tiles, plus any
 * carried one, and compares them with that multiset; it also ties Remain to the count of counting
 * tiles outside the area. Each round varies cell and area sizes and reseeds the deal, so rounds
 * differ from one another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "game/generator.h"
#include "game/moves.h"
#include "test_support.h"

namespace flumox {
namespace {

// The list is sorted and keeps duplicates, so it compares equal to ExpectInvariants' list wherever
// the tiles lie, and losing one of two equal tiles still shows.
std::vector<CellCode> AnswerTiles(const GameState& game) {
    std::vector<CellCode> tiles;
    for (int row = game.AreaTop; row <= game.AreaBottom; ++row)
        for (int col = game.AreaLeft; col <= game.AreaRight; ++col) tiles.push_back(game.Answer[row][col]);
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

void ExpectInvariants(const GameState& game, const std::vector<CellCode>& answerTiles) {
    std::vector<CellCode> tiles;
    int outsideCount = 0;
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            const CellCode cell = game.Board[row][col];
            const bool inside = IsInsideArea(game, row, col);
            // Inside: a tile or a slot; outside: a tile or blank.
            ASSERT_TRUE(IsTile(cell) || cell == (inside ? CellSlot : CellBlank)) << row << "," << col;
            if (!IsTile(cell)) continue;
            tiles.push_back(cell);
            // Tile 0 fails cell > 0, so it never counts toward Remain, even outside, as the
            // state-table cases for tile 0 also expect.
            if (!inside && cell > 0) ++outsideCount;
        }
    }
    // A carried tile is off the board but still in play, so it joins the list before the
    // comparison.
    if (game.Dragging) tiles.push_back(game.HeldTile);
    std::sort(tiles.begin(), tiles.end());
    ASSERT_EQ(tiles, answerTiles);  // moved, never made or lost
    // Once a result shows, no tile may be carried and none may count outside; while playing,
    // Remain must equal the counting tiles outside.
    if (IsResult(game.Remain)) {
        ASSERT_FALSE(game.Dragging);
        ASSERT_EQ(outsideCount, 0);
    } else {
        ASSERT_EQ(game.Remain, outsideCount);
    }
}

// Random presses, moves, releases and double-clicks, many far off the board,
// and a share of purposeful moves (a tile straight to its answer cell) so that
// games get finished, results taken off and new games dealt.
TEST(MoveRulesProperty, RandomPlayNeverMakesOrLosesATile) {
    // With a fixed seed a failure repeats on every run, and the round and step reported below
    // locate it.
    std::mt19937 events(20261213);
    NullBoardView view;
    int results = 0;
    for (int round = 0; round < 60; ++round) {
        GameState game;
        // Cell sizes run from 20 to 40 in steps of 2 by round % 11, and widths from 2 to 8 by
        // round % 7. Heights run from 2 to 8, stepping once every seven rounds. For example, round
        // 9 gives cell 38, width 4 and height 3.
        game.CellSize = static_cast<std::int16_t>(20 + 2 * (round % 11));
        game.AreaWidth = static_cast<std::uint8_t>(2 + round % 7);
        game.AreaHeight = static_cast<std::uint8_t>(2 + (round / 7) % 7);
        EngineRandomSource random(round + 1);
        NewGame(game, random, view);
        const double cell = game.CellSize;
        // anywhere spans from three board widths before the 16-cell board to four after it.
        // onBoard covers the board plus the strip less than a cell before row or column 0, which
        // still maps to cell 0.
        std::uniform_real_distribution<double> anywhere(-3 * 16 * cell, 4 * 16 * cell);
        std::uniform_real_distribution<double> onBoard(-cell + 1, 16 * cell - 1);
        std::uniform_int_distribution<int> pick(0, 99);
        for (int step = 0; step < 2000; ++step) {
            const int kind = pick(events);
            // kind runs from 0 to 99. Below 15 is a purposeful move, 15–39 a press, 40–69 a move,
            // 70–94 a release and 95–99 a double-click; kinds divisible by 3 use the far range.
            if (kind < 15) {
                // Carry some tile to where the answer has it.
                for (int row = 0; row < BoardSize; ++row)
                    for (int col = 0; col < BoardSize; ++col)
                        if (IsTile(game.Board[row][col]) && !IsInsideArea(game, row, col) && !game.Dragging) {
                            const CellCode tile = game.Board[row][col];
                            // The press lands at the cell's centre. The loops then drop the tile
                            // on the first empty slot whose answer is this tile, stopping once
                            // Dragging clears. With no such slot the tile stays carried, and the
                            // !game.Dragging test then skips every later tile.
                            PickUp(game, view, (col + 0.5) * cell, (row + 0.5) * cell);
                            for (int r = game.AreaTop; r <= game.AreaBottom && game.Dragging; ++r)
                                for (int c = game.AreaLeft; c <= game.AreaRight && game.Dragging; ++c)
                                    if (game.Answer[r][c] == tile && game.Board[r][c] == CellSlot)
                                        Drop(game, view, (c + 0.5) * cell, (r + 0.5) * cell);
                        }
            } else {
                const bool far = kind % 3 == 0;
                const double x = far ? anywhere(events) : onBoard(events);
                const double y = far ? anywhere(events) : onBoard(events);
                if (kind < 40) PickUp(game, view, x, y);
                else if (kind < 70) DragTo(game, view, x, y);
                else if (kind < 95) Drop(game, view, x, y);
                else RestartIfFinished(game, random, view);
            }
            if (IsResult(game.Remain)) ++results;
            ExpectInvariants(game, AnswerTiles(game));  // a double-click may have dealt anew
            // An ASSERT failing inside a helper only returns from the helper, so the fatal failure
            // is checked here to stop the test and report where it happened.
            if (::testing::Test::HasFatalFailure()) {
                ADD_FAILURE() << "round " << round << " step " << step;
                return;
            }
        }
    }
    // results counts steps that end with a result showing, not distinct games, so one finished
    // game left alone adds many.
    EXPECT_GT(results, 0) << "the random play should reach results, or the test proves little";
}

}  // namespace
}  // namespace flumox
