#pragma once

#include <QString>

#include "game/assist.h"
#include "game/game_state.h"

namespace flumox {

// What a screen reader says for the help a stuck player asks for.

// "Hint: the tile with pipes right and down on row 2, column 15 belongs on
// row 7, column 8." and the like for each kind of hint.
QString HintText(const Hint& hint);

// "Check: 3 pipe ends meet nothing, on row 7, column 7; row 8, column 9." or
// "Check: all placed pipes meet."
QString CheckText(const CheckResult& result);

// After solving: "Solved: every tile lies where it was built." and the
// result; `solved` false when the tiles lay so already.
QString SolveText(const GameState& after, bool solved);

}  // namespace flumox
