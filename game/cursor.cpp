/*
 * Moves the keyboard cursor on the board. MoveCursor turns each move into a MoveRule and clamps
 * the result to the board. NextTileOutside and NextEmptySlot share NextWhere, a wrapping scan in
 * row-major order.
 */
#include "game/cursor.h"

#include <algorithm>

namespace flumox {
namespace {

struct MoveRule {
    int rowStep;
    int colStep;
    std::optional<int> colTo;  // a jump within the row instead of a step
};

constexpr MoveRule RuleFor(CursorMove move) {
    switch (move) {
        case CursorMove::Left: return {0, -1, std::nullopt};
        case CursorMove::Right: return {0, 1, std::nullopt};
        case CursorMove::Up: return {-1, 0, std::nullopt};
        case CursorMove::Down: return {1, 0, std::nullopt};
        case CursorMove::RowStart: return {0, 0, 0};
        case CursorMove::RowEnd: return {0, 0, BoardSize - 1};
    }
    // Reached only for a value outside the enumerators; the cursor stays put.
    return {0, 0, std::nullopt};
}

// -1 becomes 0 and 16 becomes 15.
int OnBoard(int index) { return std::clamp(index, 0, BoardSize - 1); }

template <typename Wanted>
std::optional<CursorCell> NextWhere(CursorCell from, Wanted wanted) {
    constexpr int Cells = BoardSize * BoardSize;
    const int start = OnBoard(from.row) * BoardSize + OnBoard(from.col);
    // Running to step = Cells makes the last index (start + 256) % 256, which is the start cell
    // itself.
    for (int step = 1; step <= Cells; ++step) {
        const int index = (start + step) % Cells;
        const CursorCell cell{index / BoardSize, index % BoardSize};
        if (wanted(cell)) return cell;
    }
    return std::nullopt;
}

}  // namespace

CursorCell MoveCursor(CursorCell from, CursorMove move) {
    const MoveRule rule = RuleFor(move);
    const int col = rule.colTo ? *rule.colTo : from.col + rule.colStep;
    return {OnBoard(from.row + rule.rowStep), OnBoard(col)};
}

std::optional<CursorCell> NextTileOutside(const GameState& game, CursorCell from) {
    return NextWhere(from, [&game](CursorCell cell) {
        const CellCode code = game.Board[cell.row][cell.col];
        return IsTile(code) && code > 0 && !IsInsideArea(game, cell.row, cell.col);
    });
}

std::optional<CursorCell> NextEmptySlot(const GameState& game, CursorCell from) {
    return NextWhere(from, [&game](CursorCell cell) { return game.Board[cell.row][cell.col] == CellSlot; });
}

// Index 3 at size 20 gives 70; at size 21, 3 * 21 + 10 = 73.
int CellCentrePixel(int index, std::int16_t cellSize) { return index * cellSize + cellSize / 2; }

}  // namespace flumox
