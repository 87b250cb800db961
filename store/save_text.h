#pragma once

#include <istream>
#include <string>

#include "game/game_state.h"
#include "store/save_window.h"

namespace flumox {

// Three list indices, two window edges, Remain, CellSize, then 16 rows of
// Board and 16 of Answer.
inline constexpr int SaveLineCount = 39;

// The whole file as SaveGame writes it: 39 lines, each ended by CR LF.
std::string FormatSave(const GameState& game, const SaveWindow& window);

// Puts a saved game over the current one, line by line, each value applied as
// soon as it is read. At the first line that is missing or cannot be read, the
// lists fall back to style "A", width "3" and height "3"; window edges and
// CellSize read before that stay. Lines after the 39th are never read.
// Returns true when the whole save was restored, false after the fallback.
bool RestoreGameFrom(std::istream& in, GameState& game, SaveWindow& window);

// The fallback: each list's change handling runs, also for an entry already
// chosen, so that it always ends with a freshly dealt 3 x 3 game in style "A".
void ChooseDefaultGame(SaveWindow& window);

}  // namespace flumox
