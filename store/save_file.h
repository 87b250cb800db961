#pragma once

#include <filesystem>
#include <string>

#include "game/game_state.h"
#include "store/save_window.h"

namespace flumox {

inline constexpr const char* SaveFileName = "Flumox.dat";

// Brings back the saved choices, window position and game; on any failure the
// lists fall back to style "A", width "3", height "3", which deals a fresh game.
void RestoreGame(GameState& game, SaveWindow& window, const std::filesystem::path& file);

// Writes the game beside the old save and replaces it only when complete.
// Returns false when it could not be saved; the previous file is then untouched
// and `failure`, when given, says why in words fit to show the player.
bool SaveGame(const GameState& game, const SaveWindow& window, const std::filesystem::path& file,
              std::string* failure = nullptr);

}  // namespace flumox
