#include "game/assist.h"

#include <cstdlib>
#include <optional>

#include "game/joins.h"
#include "game/moves.h"

namespace flumox {
namespace {

template <typename Wanted>
std::optional<CursorCell> FirstCell(Wanted wanted) {
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col)
            if (wanted(row, col)) return CursorCell{row, col};
    return std::nullopt;
}

// An empty slot where the built layout has this tile's shape.
std::optional<CursorCell> SlotFor(const GameState& game, CellCode tile) {
    return FirstCell([&](int row, int col) {
        return game.Board[row][col] == CellSlot && IsInsideArea(game, row, col) && game.Answer[row][col] == tile;
    });
}

// A placed tile that is not the built layout's there. Tile 0 in a slot the
// layout leaves empty is as good as the judge's own filling.
bool IsWrongInArea(const GameState& game, int row, int col) {
    const CellCode here = game.Board[row][col];
    return IsInsideArea(game, row, col) && IsTile(here) && here != game.Answer[row][col];
}

bool IsToPlace(const GameState& game, int row, int col) {
    const CellCode here = game.Board[row][col];
    return !IsInsideArea(game, row, col) && IsTile(here) && here > 0;
}

// The first tile, in scan order, that lies where `candidate` allows and has a
// slot of its shape free.
template <typename Candidate>
std::optional<Hint> PlaceFirst(const GameState& game, Candidate candidate) {
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            if (!candidate(game, row, col)) continue;
            const CellCode tile = game.Board[row][col];
            if (const std::optional<CursorCell> slot = SlotFor(game, tile))
                return Hint{HintKind::Place, tile, {row, col}, *slot};
        }
    }
    return std::nullopt;
}

// The free cell outside the play area fewest steps away, the first in scan
// order among equals.
std::optional<CursorCell> NearestFreeOutside(const GameState& game, CursorCell from) {
    std::optional<CursorCell> nearest;
    int best = BoardSize * 2;
    FirstCell([&](int row, int col) {
        const int steps = std::abs(row - from.row) + std::abs(col - from.col);
        if (game.Board[row][col] == CellBlank && !IsInsideArea(game, row, col) && steps < best) {
            best = steps;
            nearest = CursorCell{row, col};
        }
        return false;
    });
    return nearest;
}

bool Fails(EndMeets meets) { return meets == EndMeets::NoPipe || meets == EndMeets::OutOfArea; }

}  // namespace

Hint FindHint(const GameState& game) {
    if (game.Dragging) {
        const CursorCell picked{game.PickRow, game.PickCol};
        if (const std::optional<CursorCell> slot = SlotFor(game, game.HeldTile))
            return Hint{HintKind::PlaceCarried, game.HeldTile, picked, *slot};
        if (const std::optional<CursorCell> out = NearestFreeOutside(game, picked))
            return Hint{HintKind::PutDownOutside, game.HeldTile, picked, *out};
        return Hint{HintKind::Nothing};
    }
    if (IsResult(game.Remain)) return Hint{HintKind::Finished};
    if (const std::optional<Hint> hint = PlaceFirst(game, IsToPlace)) return *hint;
    if (const std::optional<Hint> hint = PlaceFirst(game, IsWrongInArea)) return *hint;
    // No slot waits for any tile left: every slot of the area that a tile
    // could fill is taken, some by a tile of another shape.
    const std::optional<CursorCell> wrong = FirstCell([&](int row, int col) { return IsWrongInArea(game, row, col); });
    if (!wrong) return Hint{HintKind::Nothing};
    const std::optional<CursorCell> out = NearestFreeOutside(game, *wrong);
    if (!out) return Hint{HintKind::Nothing};
    return Hint{HintKind::MoveOut, game.Board[wrong->row][wrong->col], *wrong, *out};
}

CheckResult CheckPlacedPipes(const GameState& game) {
    CheckResult result;
    for (int row = game.AreaTop; row <= game.AreaBottom; ++row) {
        for (int col = game.AreaLeft; col <= game.AreaRight; ++col) {
            if (IsTile(game.Board[row][col])) ++result.placedTiles;
            const CellCode links = LinksOf(game.Board[row][col]);
            int failing = 0;
            for (const CellCode side : Sides)
                if ((links & side) && Fails(EndAt(game, row, col, side))) ++failing;
            if (failing == 0) continue;
            result.tiles.push_back({row, col});
            result.failingEnds += failing;
        }
    }
    return result;
}

bool Solve(GameState& game, BoardView& view) {
    if (!game.Dragging && game.Remain == ResultPerfect && game.Board == game.Answer) return false;
    PutBackHeldTile(game);
    game.Board = game.Answer;
    game.Remain = 0;
    Judge(game, view);
    // A built layout whose pipes do not all meet (only a save edited by hand
    // holds one) is judged without a result; it is shown all the same.
    if (!IsResult(game.Remain)) view.DrawBoard();
    return true;
}

}  // namespace flumox
