#pragma once

#include <filesystem>
#include <string>

#include "store/saved_game.h"

namespace flumox {

inline constexpr const char* SaveFileName = "Flumox.dat";

// Reads the saved choices, window position and game, as far as the file can
// be read; a file that is missing or cannot be opened reads as nothing.
SavedGame RestoreGame(const std::filesystem::path& file);

// Writes the game beside the old save and replaces it only when complete.
// Returns false when it could not be saved; the previous file is then untouched
// and `failure`, when given, says why in words fit to show the player.
bool SaveGame(const SaveValues& values, const std::filesystem::path& file, std::string* failure = nullptr);

}  // namespace flumox
