#pragma once

#include <QString>

#include "game/game_state.h"

namespace flumox {

// What a screen reader says about the board: how many tiles still lie
// outside the play area, whether one is in hand, or the result.
QString BoardStatusText(const GameState& game);

}  // namespace flumox
