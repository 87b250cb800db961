#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <utility>

#include "game/generator.h"
#include "test_support.h"

namespace flumox {
namespace {

using testing::RecordingView;
using testing::ScriptedRandom;
using testing::ValueFor;

GameState SizedGame(int width, int height) {
    GameState game;
    game.AreaWidth = static_cast<std::uint8_t>(width);
    game.AreaHeight = static_cast<std::uint8_t>(height);
    return game;
}

// Free cells that the scatter may use, in scan order.
std::vector<std::pair<int, int>> ScatterCells(const GameState& game) {
    std::vector<std::pair<int, int>> cells;
    for (int row = 1; row <= 14; ++row)
        for (int col = 1; col <= 14; ++col)
            if (!IsInsideArea(game, row, col)) cells.emplace_back(row, col);
    return cells;
}

TEST(PlayAreaBounds, FollowTheSizeAndLeaveTheSpareCellRightOrBelow) {
    struct Case {
        int size, first, last;
    };
    for (const Case c :
         {Case{0, 8, 7}, {2, 7, 8}, {3, 6, 8}, {4, 6, 9}, {5, 5, 9}, {6, 5, 10}, {7, 4, 10}, {8, 4, 11}}) {
        GameState game = SizedGame(c.size, 8);
        NullBoardView view;
        EngineRandomSource random(1);
        NewGame(game, random, view);
        EXPECT_EQ(game.AreaLeft, c.first) << "width " << c.size;
        EXPECT_EQ(game.AreaRight, c.last) << "width " << c.size;
        game.AreaWidth = 8;
        game.AreaHeight = static_cast<std::uint8_t>(c.size);
        NewGame(game, random, view);
        EXPECT_EQ(game.AreaTop, c.first) << "height " << c.size;
        EXPECT_EQ(game.AreaBottom, c.last) << "height " << c.size;
    }
}

TEST(NewGame, SizeZeroDrawsNothingRandomAndLeavesAnEmptyBoard) {
    for (const auto& [width, height] : {std::pair{0, 0}, {3, 0}, {0, 5}}) {
        GameState game = SizedGame(width, height);
        game.Dragging = true;
        game.Remain = 7;
        ScriptedRandom random({});
        RecordingView view;
        NewGame(game, random, view);
        EXPECT_EQ(random.Taken(), 0);
        EXPECT_EQ(game.Remain, 0);
        EXPECT_FALSE(game.Dragging);
        for (int row = 0; row < BoardSize; ++row)
            for (int col = 0; col < BoardSize; ++col) {
                EXPECT_EQ(game.Board[row][col], CellBlank);
                EXPECT_EQ(game.Answer[row][col], CellBlank);
            }
        EXPECT_EQ(view.calls, std::vector<std::string>{"board"});
    }
}

// Every value is scripted: the links, each joining pass, and the scatter with
// its rejections, so the exact board is known.
TEST(NewGame, FullyScriptedTwoByTwoGivesTheExactBoard) {
    const double no = ValueFor(0, 2);
    const double any = 0.0;   // the first candidate of a pass is always taken
    const double keep = 0.9;  // a later candidate that does not replace the choice
    const double take = 0.0;  // a later candidate that does
    ScriptedRandom random({
        no, no, no, no, no, no, no, no,  // random links: 2 x 4 cells, none made
        any, keep, keep, keep,           // pass 1: (7,7)-right wins among 4
        any, keep, take,                 // pass 2: the third, (8,7)-right, wins
        any, take,                       // pass 3: the second, (7,8)-down, wins
        // pass 4 finds no candidate and draws nothing
        ValueFor(0, 14), ValueFor(0, 14),   // tile 1 -> (1,1)
        ValueFor(0, 14), ValueFor(0, 14),   // tile 6 -> (1,1) taken,
        ValueFor(13, 14), ValueFor(0, 14),  //   then (row 1, col 14)
        ValueFor(1, 14), ValueFor(13, 14),  // tile 1 -> (14,2)
        ValueFor(7, 14), ValueFor(7, 14),   // tile 12 -> (8,8) in the area,
        ValueFor(0, 14), ValueFor(7, 14),   //   then (row 8, col 1)
    });
    GameState game = SizedGame(2, 2);
    RecordingView view;
    NewGame(game, random, view);

    EXPECT_EQ(random.Left(), 0u);
    EXPECT_EQ(game.Answer[7][7], LinkRight);
    EXPECT_EQ(game.Answer[7][8], LinkLeft | LinkDown);
    EXPECT_EQ(game.Answer[8][7], LinkRight);
    EXPECT_EQ(game.Answer[8][8], LinkLeft | LinkUp);

    Grid expected{};
    for (auto& row : expected) row.fill(CellBlank);
    expected[7][7] = expected[7][8] = expected[8][7] = expected[8][8] = CellSlot;
    expected[1][1] = LinkRight;
    expected[1][14] = LinkLeft | LinkDown;
    expected[14][2] = LinkRight;
    expected[8][1] = LinkLeft | LinkUp;
    EXPECT_EQ(game.Board, expected);
    EXPECT_EQ(game.Remain, 4);
    EXPECT_EQ(view.calls, std::vector<std::string>{"board"});
}

// Scatter values that put the tiles, in scan order, on the first free cells of row 1.
void AppendRowOneScatter(std::vector<double>& values, int tiles) {
    for (int i = 0; i < tiles; ++i) {
        values.push_back(ValueFor(i, 14));  // column 1 + i
        values.push_back(ValueFor(0, 14));  // row 1
    }
}

// A 4 x 2 area whose random links join each row into one region leaves the four
// vertical edges as the only candidates, met in scan order in one pass. The k-th
// replaces the choice exactly when its own draw gives 0.
TEST(NewGame, JoiningPassTakesTheLastCandidateWhoseDrawGivesZero) {
    struct Case {
        std::vector<double> pass;
        int chosenCol;
    };
    const Case cases[] = {
        {{0.0, 0.9, 0.9, 0.9}, 6}, {{0.0, 0.0, 0.9, 0.9}, 7},    {{0.0, 0.9, 0.0, 0.9}, 8}, {{0.0, 0.9, 0.9, 0.0}, 9},
        {{0.0, 0.0, 0.0, 0.0}, 9}, {{0.99, 0.49, 0.9, 0.74}, 7},  // 0.49 x 2 -> 0 replaces; 0.9 x 3, 0.74 x 4 -> 2 do
                                                                  // not
    };
    for (const Case& c : cases) {
        std::vector<double> values;
        for (int cell = 0; cell < 8; ++cell) {
            values.push_back(ValueFor(1, 2));  // link right where there is a right neighbour
            values.push_back(ValueFor(0, 2));  // never link down
        }
        values.insert(values.end(), c.pass.begin(), c.pass.end());
        AppendRowOneScatter(values, 8);
        ScriptedRandom random(values);
        GameState game = SizedGame(4, 2);
        NullBoardView view;
        NewGame(game, random, view);
        EXPECT_EQ(random.Left(), 0u);
        for (int col = 6; col <= 9; ++col) {
            const bool linked = col == c.chosenCol;
            EXPECT_EQ(JoinedDown(game.Answer[7][col], game.Answer[8][col]), linked) << "column " << col;
        }
    }
}

// When the random links join every cell, no joining pass draws, so the scatter
// starts right after exactly 2 x W x H values: a shifted count would move tiles.
TEST(NewGame, RandomLinksTakeTwoValuesPerCellThenScatterDrawsColumnFirst) {
    for (int width = 2; width <= 8; ++width) {
        for (int height = 2; height <= 8; ++height) {
            GameState game = SizedGame(width, height);
            std::vector<double> values(2u * width * height, ValueFor(1, 2));
            const int tiles = width * height;
            game.AreaLeft = AreaFirst(width);
            game.AreaRight = AreaLast(width);
            game.AreaTop = AreaFirst(height);
            game.AreaBottom = AreaLast(height);
            const auto cells = ScatterCells(game);
            for (int i = 0; i < tiles; ++i) {
                values.push_back(ValueFor(cells[i].second - 1, 14));
                values.push_back(ValueFor(cells[i].first - 1, 14));
            }
            ScriptedRandom random(values);
            NullBoardView view;
            NewGame(game, random, view);
            ASSERT_EQ(random.Left(), 0u) << width << "x" << height;

            int placed = 0;
            for (int row = game.AreaTop; row <= game.AreaBottom; ++row) {
                for (int col = game.AreaLeft; col <= game.AreaRight; ++col) {
                    CellCode full = 0;
                    if (col < game.AreaRight) full |= LinkRight;
                    if (row < game.AreaBottom) full |= LinkDown;
                    if (col > game.AreaLeft) full |= LinkLeft;
                    if (row > game.AreaTop) full |= LinkUp;
                    ASSERT_EQ(game.Answer[row][col], full);
                    const auto [y, x] = cells[placed++];
                    ASSERT_EQ(game.Board[y][x], full) << width << "x" << height << " tile " << placed;
                }
            }
        }
    }
}

bool AnswerIsConnected(const GameState& game) {
    bool seen[BoardSize][BoardSize] = {};
    std::queue<std::pair<int, int>> open;
    open.emplace(game.AreaTop, game.AreaLeft);
    seen[game.AreaTop][game.AreaLeft] = true;
    int reached = 0;
    while (!open.empty()) {
        const auto [row, col] = open.front();
        open.pop();
        ++reached;
        const std::pair<int, int> next[] = {{row, col + 1}, {row + 1, col}, {row, col - 1}, {row - 1, col}};
        const bool joined[] = {
            col + 1 < BoardSize && JoinedAcross(game.Answer[row][col], game.Answer[row][col + 1]),
            row + 1 < BoardSize && JoinedDown(game.Answer[row][col], game.Answer[row + 1][col]),
            col > 0 && JoinedAcross(game.Answer[row][col - 1], game.Answer[row][col]),
            row > 0 && JoinedDown(game.Answer[row - 1][col], game.Answer[row][col]),
        };
        for (int i = 0; i < 4; ++i) {
            const auto [r, c] = next[i];
            if (joined[i] && !seen[r][c]) {
                seen[r][c] = true;
                open.emplace(r, c);
            }
        }
    }
    return reached == game.AreaWidth * game.AreaHeight;
}

// Whatever the seed: a connected network that never leaves the area, every
// link matched, its tiles on distinct free cells of rows and columns 1 to 14.
TEST(NewGame, DealsAConnectedNetworkScatteredOutsideForEverySize) {
    for (int width = 2; width <= 8; ++width) {
        for (int height = 2; height <= 8; ++height) {
            for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                GameState game = SizedGame(width, height);
                EngineRandomSource random(seed * 7919 + width * 31 + height);
                NullBoardView view;
                NewGame(game, random, view);
                SCOPED_TRACE(::testing::Message() << width << "x" << height << " seed " << seed);

                ASSERT_TRUE(AnswerIsConnected(game));
                std::vector<CellCode> answerTiles;
                std::vector<CellCode> boardTiles;
                for (int row = 0; row < BoardSize; ++row) {
                    for (int col = 0; col < BoardSize; ++col) {
                        const CellCode answer = game.Answer[row][col];
                        const CellCode board = game.Board[row][col];
                        const bool inside = IsInsideArea(game, row, col);
                        if (inside) {
                            ASSERT_TRUE(IsTile(answer));
                            ASSERT_NE(answer, 0);
                            answerTiles.push_back(answer);
                            ASSERT_EQ(board, CellSlot);
                            // Each link is matched by the neighbour, so none leaves the area.
                            ASSERT_EQ(bool(answer & LinkRight), JoinedAcross(answer, game.Answer[row][col + 1]));
                            ASSERT_EQ(bool(answer & LinkDown), JoinedDown(answer, game.Answer[row + 1][col]));
                            ASSERT_EQ(bool(answer & LinkLeft), JoinedAcross(game.Answer[row][col - 1], answer));
                            ASSERT_EQ(bool(answer & LinkUp), JoinedDown(game.Answer[row - 1][col], answer));
                        } else {
                            ASSERT_EQ(answer, CellBlank);
                            const bool ring = row == 0 || row == 15 || col == 0 || col == 15;
                            if (ring) {
                                ASSERT_EQ(board, CellBlank);
                            }
                            if (board != CellBlank) boardTiles.push_back(board);
                        }
                    }
                }
                std::sort(answerTiles.begin(), answerTiles.end());
                std::sort(boardTiles.begin(), boardTiles.end());
                ASSERT_EQ(boardTiles, answerTiles);
                ASSERT_EQ(game.Remain, width * height);
                ASSERT_FALSE(game.Dragging);
            }
        }
    }
}

TEST(NewGame, DropsAHeldTileWithTheOldBoard) {
    GameState game = SizedGame(3, 3);
    EngineRandomSource random(5);
    NullBoardView view;
    NewGame(game, random, view);
    game.Dragging = true;
    game.HeldTile = 7;
    game.AreaHeight = 5;
    NewGame(game, random, view);
    EXPECT_FALSE(game.Dragging);
    EXPECT_EQ(game.Remain, 15);
    EXPECT_EQ(game.AreaTop, 5);
    EXPECT_EQ(game.AreaBottom, 9);
}

TEST(RandomBelow, StaysBelowItsBoundWhateverTheSourceGives) {
    struct Case {
        double value;
        int n, expected;
    };
    for (const Case c :
         {Case{0.0, 14, 0}, {0.999999, 14, 13}, {1.0, 14, 13}, {-0.5, 2, 0}, {0.5, 2, 1}, {0.49, 2, 0}}) {
        ScriptedRandom random({c.value});
        EXPECT_EQ(RandomBelow(random, c.n), c.expected) << c.value << " below " << c.n;
    }
    EngineRandomSource engine(42);
    for (int i = 0; i < 10000; ++i) {
        const double v = engine.Next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

}  // namespace
}  // namespace flumox
