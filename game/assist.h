#pragma once

#include <vector>

#include "game/board_view.h"
#include "game/cursor.h"
#include "game/game_state.h"

namespace flumox {

// Help for a stuck player: a hint gives away one tile of the built layout, a
// check says which placed pipes fail without saying what would fit, and
// solving lays every tile where it was built.

enum class HintKind {
    Place,           // `tile` on `from` belongs on the empty slot `to`
    MoveOut,         // the play area is full and `from` is wrong: take it out to the free cell `to`
    PlaceCarried,    // the carried tile belongs on the empty slot `to`
    PutDownOutside,  // the carried tile belongs on no empty slot: put it down on the free cell `to`
    Finished,        // a result is on show
    Nothing,         // a board the rules could not have dealt: no way to the built layout
};

struct Hint {
    HintKind kind = HintKind::Nothing;
    CellCode tile = 0;  // the tile to move (the carried one for PlaceCarried)
    CursorCell from{};  // where it lies (Place, MoveOut)
    CursorCell to{};    // where it goes (Place, MoveOut, PlaceCarried)
    bool operator==(const Hint&) const = default;
};

// True when a hint shows a tile of the built layout or a move toward it.
constexpr bool Reveals(HintKind kind) { return kind != HintKind::Finished && kind != HintKind::Nothing; }

// One step toward the built layout. Tiles of the same shape are alike, so a
// tile goes to any empty slot where the built layout has its shape. First a
// tile still outside the play area, then one placed on a slot of another
// shape; when the area is full and wrong, a wrong tile goes out to the free
// cell nearest to it, which opens a slot for the next hint. Each hint followed
// puts a tile where it was built or opens a slot for one, so following them
// alone ends in "Perfect!!".
Hint FindHint(const GameState& game);

struct CheckResult {
    std::vector<CursorCell> tiles;  // placed tiles with at least one pipe end that fails, in scan order
    int failingEnds = 0;            // those pipe ends
    int placedTiles = 0;            // every tile in the play area
    bool operator==(const CheckResult&) const = default;
};

// Every tile in the play area with a pipe end that meets no pipe: a tile
// there without the facing pipe, or the area's edge. An end facing an empty
// slot is still open, not wrong. Reads the board as it lies, nothing of the
// built layout.
CheckResult CheckPlacedPipes(const GameState& game);

// Lays every tile where the built layout has it (a carried tile goes back
// first) and judges, which shows "Perfect!!". False, changing nothing, when
// the tiles lie so already.
bool Solve(GameState& game, BoardView& view);

}  // namespace flumox
