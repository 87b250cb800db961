#pragma once

#include "game/board_view.h"
#include "game/game_state.h"
#include "game/random_source.h"

namespace flumox {

// Deals a new puzzle for AreaWidth x AreaHeight (2 to 8 each, or 0 for a size
// not chosen yet): a connected pipe network kept in Answer, its tiles scattered
// on free cells outside the play area, and the board drawn.
void NewGame(GameState& game, RandomSource& random, BoardView& view);

}  // namespace flumox
