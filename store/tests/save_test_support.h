#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/random_source.h"
#include "store/testing/fake_save_window.h"

namespace flumox {

// The window and game as StartUp hands them to the save file: CellSize 20,
// no list chosen yet, the window at the platform's default place.
struct StartingWindow {
    static constexpr double DefaultLeft = 111;
    static constexpr double DefaultTop = 222;

    explicit StartingWindow(std::uint64_t seed = 7) : random(seed), window(game, random) {
        game.CellSize = 20;
        window.left = DefaultLeft;
        window.top = DefaultTop;
    }

    GameState game;
    EngineRandomSource random;
    FakeSaveWindow window;
};

inline std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// What the fallback leaves: the lists at "A", "3", "3" and a freshly dealt
// 3 x 3 game, every tile of it scattered outside the play area.
inline void ExpectFreshDefaultGame(const GameState& game, const FakeSaveWindow& window) {
    const std::array<int, 3> defaults{0, 1, 1};
    EXPECT_EQ(window.selected, defaults);
    ASSERT_GE(window.choices.size(), 3u);
    const std::vector<FakeSaveWindow::Choice> lastThree(window.choices.end() - 3, window.choices.end());
    const std::vector<FakeSaveWindow::Choice> expected{
        {ChoiceList::Type, 0}, {ChoiceList::Width, 1}, {ChoiceList::Height, 1}};
    EXPECT_EQ(lastThree, expected);

    EXPECT_EQ(game.AreaWidth, 3);
    EXPECT_EQ(game.AreaHeight, 3);
    EXPECT_FALSE(game.Dragging);
    int tilesOutside = 0;
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            const bool inside = row >= 6 && row <= 8 && col >= 6 && col <= 8;
            const CellCode answer = game.Answer[row][col];
            const CellCode board = game.Board[row][col];
            if (inside) {
                EXPECT_TRUE(IsTile(answer) && answer != 0) << row << "," << col;
                EXPECT_EQ(board, CellSlot) << row << "," << col;
            } else {
                EXPECT_EQ(answer, CellBlank) << row << "," << col;
                EXPECT_TRUE(IsTile(board) || board == CellBlank) << row << "," << col;
                tilesOutside += IsTile(board) ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(tilesOutside, 9);
    EXPECT_EQ(game.Remain, 9);
}

}  // namespace flumox
