#pragma once

#include <cstdint>
#include <optional>

#include "game/game_state.h"
#include "store/saved_game.h"
#include "session/game_choices.h"

namespace flumox {

// A window position read from a save, in twips, waiting to be used.
struct SavedPosition {
    std::optional<std::int32_t> leftTwips;
    std::optional<std::int32_t> topTwips;
};

// Puts what was read from a save over the current game, in the file's order:
// the lists first, since their change handling applies the style and deals
// the games (the first with the height still unset, so with an empty play
// area) that the saved values then overwrite; then the edges, Remain,
// CellSize, Board and Answer. When the save was not read to its end, the
// lists fall back to style "A", width "3" and height "3"; the edges and
// CellSize read before the failure stay. Returns whether the save was
// restored whole.
bool ApplySavedGame(const SavedGame& saved, GameState& game, GameChoices& choices, SavedPosition& position);

// The fallback: each list's change handling runs, also for an entry already
// chosen, so that it always ends with a freshly dealt 3 x 3 game in style "A".
void ChooseDefaultGame(GameChoices& choices);

}  // namespace flumox
