#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/choices.h"
#include "game/game_state.h"

namespace flumox {

// What was read from a save file, in the file's order. Reading stops at the
// first line that is missing or cannot be read: every value before it is
// here, none after it, and `complete` is false. A list position is here only
// when it names an entry of its list.
struct SavedGame {
    std::array<std::optional<int>, ChoiceLists.size()> choices;  // in ChoiceLists order
    std::optional<std::int32_t> leftTwips;
    std::optional<std::int32_t> topTwips;
    std::optional<std::int16_t> remain;
    std::optional<std::int16_t> cellSize;  // as read: the layout brings it into range
    std::optional<Grid> board;
    std::optional<Grid> answer;
    bool complete = false;

    std::optional<int> Choice(ChoiceList list) const { return choices[SlotOf(list)]; }
};

// What SaveGame writes: the lists' positions and the window's outer edges as
// the window reports them, and the saved part of the game.
struct SaveValues {
    ChoiceIndices choices{-1, -1, -1};
    double leftTwips = 0;
    double topTwips = 0;
    std::int16_t remain = 0;
    std::int16_t cellSize = 0;
    Grid board{};
    Grid answer{};

    bool operator==(const SaveValues&) const = default;
};

// The game's part of a save; the choices and edges are the caller's to fill in.
inline SaveValues SaveValuesOf(const GameState& game) {
    SaveValues values;
    values.remain = game.Remain;
    values.cellSize = game.CellSize;
    values.board = game.Board;
    values.answer = game.Answer;
    return values;
}

// A whole save: the game, the lists' positions and the window's outer edges.
inline SaveValues SaveValuesOf(const GameState& game, const ChoiceIndices& choices, double leftTwips, double topTwips) {
    SaveValues values = SaveValuesOf(game);
    values.choices = choices;
    values.leftTwips = leftTwips;
    values.topTwips = topTwips;
    return values;
}

}  // namespace flumox
