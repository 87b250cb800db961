/*
 * Checks the pipe-join rules on a 2 x 2 area at rows and columns 7-8: UnmetJoins on whole boards,
 * and EndAt on single pipe ends.
 */
#include <gtest/gtest.h>

#include "game/joins.h"

namespace flumox {
namespace {

// Single-letter shorthands for the four link bits and the empty slot, so a tile reads as R | D.
constexpr CellCode R = LinkRight, D = LinkDown, L = LinkLeft, U = LinkUp, E = CellSlot;

// A 2 x 2 play area at rows 7-8, columns 7-8, the rest of the board empty.
GameState TwoByTwo(CellCode topLeft, CellCode topRight, CellCode bottomLeft, CellCode bottomRight) {
    GameState game;
    for (auto& line : game.Board) line.fill(CellBlank);
    game.AreaWidth = game.AreaHeight = 2;
    game.AreaLeft = game.AreaTop = 7;
    game.AreaRight = game.AreaBottom = 8;
    game.Board[7][7] = topLeft;
    game.Board[7][8] = topRight;
    game.Board[8][7] = bottomLeft;
    game.Board[8][8] = bottomRight;
    return game;
}

TEST(UnmetJoins, CountsEveryBorderWithOnePipeEnd) {
    struct Case {
        const char* what;
        GameState game;
        int unmet;
    };
    // Every end of the wrong-way ring points out of the area, so all 8 count. Code 0 is a tile
    // without pipes, unlike the empty slot E.
    const Case cases[] = {
        {"a closed ring", TwoByTwo(R | D, D | L, R | U, L | U), 0},
        {"all empty", TwoByTwo(E, E, E, E), 0},
        {"one corner alone in the area", TwoByTwo(R | D, E, E, E), 2},
        {"a ring turned the wrong way", TwoByTwo(L | U, R | U, D | L, R | D), 8},
        {"two straights side by side", TwoByTwo(D | U, D | U, D | U, D | U), 4},
        {"a pair that fits and two tiles without pipes", TwoByTwo(R, L, 0, 0), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(UnmetJoins(c.game), c.unmet) << c.what;
}

TEST(EndAt, SaysWhatAPipeEndRunsInto) {
    // (7,8) holds a tile with pipes down and left, (8,7) holds the pipeless tile 0, and the other
    // two cells are empty slots.
    const GameState game = TwoByTwo(E, D | L, 0, E);
    EXPECT_EQ(EndAt(game, 7, 7, LinkRight), EndMeets::Pipe);
    EXPECT_EQ(EndAt(game, 7, 7, LinkDown), EndMeets::NoPipe);
    EXPECT_EQ(EndAt(game, 8, 8, LinkUp), EndMeets::Pipe);
    EXPECT_EQ(EndAt(game, 8, 8, LinkLeft), EndMeets::NoPipe);
    EXPECT_EQ(EndAt(game, 8, 7, LinkUp), EndMeets::Empty);
    EXPECT_EQ(EndAt(game, 7, 7, LinkUp), EndMeets::OutOfArea);
    EXPECT_EQ(EndAt(game, 7, 8, LinkRight), EndMeets::OutOfArea);
}

}  // namespace
}  // namespace flumox
