#pragma once

#include <cstdint>

#include "game/cell_codes.h"

namespace flumox {

// What the game logic asks of whatever shows the board. Every call draws at
// once, inside the operation that makes it, and never changes the game.
class BoardView {
public:
    virtual ~BoardView() = default;
    virtual void DrawBoard() = 0;
    virtual void DrawCell(std::int16_t row, std::int16_t col) = 0;
    virtual void DrawTileAt(CellCode tile, std::int16_t row, std::int16_t col) = 0;
};

// For running the rules without a window.
class NullBoardView final : public BoardView {
public:
    void DrawBoard() override {}
    void DrawCell(std::int16_t, std::int16_t) override {}
    void DrawTileAt(CellCode, std::int16_t, std::int16_t) override {}
};

}  // namespace flumox
