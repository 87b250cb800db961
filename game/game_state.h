#pragma once

#include <array>
#include <cstdint>

#include "game/cell_codes.h"

namespace flumox {

using Grid = std::array<std::array<CellCode, BoardSize>, BoardSize>;  // [row][col]

// The one record of a game. Every field is zero until start-up and the first
// NewGame fill it in.
struct GameState {
    Grid Board{};   // the layout as it lies now
    Grid Answer{};  // the layout the generator built
    CellCode HeldTile = 0;
    std::uint8_t AreaWidth = 0;
    std::uint8_t AreaHeight = 0;
    bool Dragging = false;
    std::int16_t Remain = 0;  // tiles above 0 outside the play area, or a result code
    std::int16_t CellSize = 0;
    std::int16_t AreaLeft = 0;
    std::int16_t AreaRight = 0;
    std::int16_t AreaTop = 0;
    std::int16_t AreaBottom = 0;
    std::int16_t DragCol = 0;  // cell where the carried tile was last drawn
    std::int16_t DragRow = 0;
    std::int16_t DownX = 0;  // press position, whole pixels
    std::int16_t DownY = 0;
    // The cell a carried tile was lifted from, so that a shut-down whose drop
    // is refused can still put the tile back instead of losing it.
    std::int16_t PickCol = 0;
    std::int16_t PickRow = 0;
};

// First and last cell of the play area along one axis, for a width or height.
constexpr std::int16_t AreaFirst(int size) { return static_cast<std::int16_t>((BoardSize - size) / 2); }
constexpr std::int16_t AreaLast(int size) { return static_cast<std::int16_t>(AreaFirst(size) + size - 1); }

constexpr bool IsInsideArea(const GameState& game, int row, int col) {
    return col >= game.AreaLeft && col <= game.AreaRight && row >= game.AreaTop && row <= game.AreaBottom;
}

constexpr bool IsResult(std::int16_t remain) { return remain >= FirstResultCode; }

// Two side-by-side cells join when the left one has LinkRight and the right one LinkLeft.
constexpr bool JoinedAcross(CellCode left, CellCode right) {
    return (LinksOf(left) & LinkRight) && (LinksOf(right) & LinkLeft);
}

// Two stacked cells join when the upper one has LinkDown and the lower one LinkUp.
constexpr bool JoinedDown(CellCode upper, CellCode lower) {
    return (LinksOf(upper) & LinkDown) && (LinksOf(lower) & LinkUp);
}

}  // namespace flumox
