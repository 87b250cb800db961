#include "game/moves.h"

#include "game/generator.h"
#include "game/pixel.h"

namespace flumox {
namespace {

struct Cell {
    std::int32_t row;
    std::int32_t col;
    bool OnBoard() const { return IsOnBoard(row, col); }
};

Cell CellAt(const GameState& game, double x, double y) {
    return {CellFromPixel(y, game.CellSize), CellFromPixel(x, game.CellSize)};
}

// Off the board there are no links: the border scan of Judge may then look one
// cell past a play area that lies against the edge.
CellCode LinksAt(const GameState& game, int row, int col) {
    return IsOnBoard(row, col) ? LinksOf(game.Board[row][col]) : CellCode{0};
}

bool SideMatched(CellCode a, CellCode aBit, CellCode b, CellCode bBit) {
    return static_cast<bool>(a & aBit) == static_cast<bool>(b & bBit);
}

// Starting one row above and one column left of the play area covers every
// side of every play-area cell, those facing the cells around it included.
bool AllPipeEndsMatched(const GameState& game) {
    for (int row = game.AreaTop - 1; row <= game.AreaBottom; ++row) {
        for (int col = game.AreaLeft - 1; col <= game.AreaRight; ++col) {
            const CellCode here = LinksAt(game, row, col);
            if (!SideMatched(here, LinkRight, LinksAt(game, row, col + 1), LinkLeft)) return false;
            if (!SideMatched(here, LinkDown, LinksAt(game, row + 1, col), LinkUp)) return false;
        }
    }
    return true;
}

// Puts the carried tile on an empty cell, keeps Remain counting and judges
// when the last tile goes into the play area.
void PlaceHeldTile(GameState& game, BoardView& view, int row, int col) {
    game.Board[row][col] = game.HeldTile;
    game.Dragging = false;
    if (!IsInsideArea(game, row, col)) {
        if (game.HeldTile > 0) ++game.Remain;
        return;
    }
    if (game.Remain == 0) Judge(game, view);
}

}  // namespace

void PickUp(GameState& game, BoardView& view, double x, double y) {
    if (game.Dragging) return;
    const Cell cell = CellAt(game, x, y);
    if (!cell.OnBoard()) return;  // only a view larger than the board can report one
    game.DownX = RoundHalfEven16(x);
    game.DownY = RoundHalfEven16(y);
    game.HeldTile = game.Board[cell.row][cell.col];
    if (!IsTile(game.HeldTile)) return;

    if (IsResult(game.Remain)) {
        // Taken off before the cell empties, so the board shows the tile still in place.
        game.Remain = 0;
        view.DrawBoard();
    }
    const bool outside = !IsInsideArea(game, cell.row, cell.col);
    game.Board[cell.row][cell.col] = outside ? CellBlank : CellSlot;
    if (outside && game.HeldTile > 0) --game.Remain;
    game.Dragging = true;
    game.DragCol = game.PickCol = static_cast<std::int16_t>(cell.col);
    game.DragRow = game.PickRow = static_cast<std::int16_t>(cell.row);
}

void DragTo(GameState& game, BoardView& view, double x, double y) {
    if (!game.Dragging) return;
    const Cell cell = CellAt(game, x, y);
    view.DrawCell(game.DragRow, game.DragCol);
    if (!cell.OnBoard()) return;
    view.DrawTileAt(game.HeldTile, static_cast<std::int16_t>(cell.row), static_cast<std::int16_t>(cell.col));
    game.DragCol = static_cast<std::int16_t>(cell.col);
    game.DragRow = static_cast<std::int16_t>(cell.row);
}

void Drop(GameState& game, BoardView& view, double x, double y) {
    if (!game.Dragging) return;
    const Cell cell = CellAt(game, x, y);
    if (!cell.OnBoard()) return;
    if (IsTile(game.Board[cell.row][cell.col])) return;
    PlaceHeldTile(game, view, cell.row, cell.col);
}

void RestartIfFinished(GameState& game, RandomSource& random, BoardView& view) {
    if (IsResult(game.Remain) && !game.Dragging) NewGame(game, random, view);
}

void Judge(GameState& game, BoardView& view) {
    if (!AllPipeEndsMatched(game)) return;
    game.Remain = ResultPerfect;
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            CellCode& cell = game.Board[row][col];
            // Tile 0 need never be placed: outside it vanishes, and empty slots receive it.
            if (!IsInsideArea(game, row, col)) cell = CellBlank;
            else if (cell == CellSlot) cell = 0;
            if (cell < game.Answer[row][col]) game.Remain = ResultClear;
        }
    }
    view.DrawBoard();
}

void DropHeldTileForShutDown(GameState& game, BoardView& view) {
    if (!game.Dragging) return;
    Drop(game, view, game.DownX, game.DownY);
    if (!game.Dragging) return;
    const int row = game.PickRow;
    const int col = game.PickCol;
    if (IsOnBoard(row, col) && !IsTile(game.Board[row][col])) PlaceHeldTile(game, view, row, col);
}

void PutBackHeldTile(GameState& game) {
    if (!game.Dragging) return;
    int row = game.PickRow;
    int col = game.PickCol;
    if (!IsOnBoard(row, col) || IsTile(game.Board[row][col])) {
        // Only a state patched together outside the rules gets here; the tile
        // must still not be lost.
        bool found = false;
        for (int r = 0; r < BoardSize && !found; ++r)
            for (int c = 0; c < BoardSize && !found; ++c)
                if (!IsTile(game.Board[r][c])) {
                    row = r;
                    col = c;
                    found = true;
                }
        if (!found) return;
    }
    game.Board[row][col] = game.HeldTile;
    game.Dragging = false;
    if (!IsInsideArea(game, row, col) && game.HeldTile > 0 && !IsResult(game.Remain)) ++game.Remain;
}

}  // namespace flumox
