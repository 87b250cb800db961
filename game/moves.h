#pragma once

#include "game/board_view.h"
#include "game/game_state.h"
#include "game/random_source.h"

namespace flumox {

// The pointer events of the board view, in its pixel coordinates. Any mouse
// button does the same; none of these report anything back.
void PickUp(GameState& game, BoardView& view, double x, double y);               // press
void DragTo(GameState& game, BoardView& view, double x, double y);               // move
void Drop(GameState& game, BoardView& view, double x, double y);                 // release
void RestartIfFinished(GameState& game, RandomSource& random, BoardView& view);  // double-click

// Called by Drop when the last tile goes into the play area: when every pipe
// end of the area is matched, completes the layout and shows the result.
void Judge(GameState& game, BoardView& view);

// For closing the window while a tile is carried: drop it where it was picked
// up; if that drop is refused (the cell size changed since the pick), put it
// back on the cell it came from, so that the saved game loses no tile.
void DropHeldTileForShutDown(GameState& game, BoardView& view);

// Takes back a pick that has not been put down: the carried tile returns to the
// cell it came from (or, should that cell have been filled, to the first empty
// cell in scan order) and Remain counts it again. Nothing is judged or drawn,
// so a result the pick took off stays off; the caller redraws.
void PutBackHeldTile(GameState& game);

}  // namespace flumox
