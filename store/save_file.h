#pragma once

#include <filesystem>
#include <string>

#include "game/game_state.h"
#include "store/save_window.h"

namespace flumox {

inline constexpr const char* SaveFileName = "Flumox.dat";

// What RestoreGame found at start-up. The window keeps it and hands it to
// SaveGame, so that a save that could not be read is not overwritten unseen.
enum class RestoreOutcome {
    Missing,     // no save yet: the default game
    NotRegular,  // a directory, FIFO, device or socket: the default game; never replaced
    CannotOpen,  // a file that could not be opened (e.g. no read permission): the default game
    Damaged,     // a regular file whose text failed a rule: the default game
    Restored,    // the saved game is back
};

// Whether the file is there but its game was lost to the default one: such a
// file is kept aside before the first save (see SaveGame below).
constexpr bool IsUnreadableSave(RestoreOutcome outcome) {
    return outcome == RestoreOutcome::CannotOpen || outcome == RestoreOutcome::Damaged;
}

// Brings back the saved choices, window position and game; on any failure the
// lists fall back to style "A", width "3", height "3", which deals a fresh game.
// Only a regular file is read (symlinks followed), in bounded memory.
RestoreOutcome RestoreGame(GameState& game, SaveWindow& window, const std::filesystem::path& file);

// Writes the game and replaces only the file's contents (ReplaceFileContents:
// symlinks followed, permission bits kept and respected, no fresh file left).
// Returns false when it could not be saved, saying why on standard error and,
// when `failure` is given, there in words fit to show the player; the previous
// file is then untouched, except where it had to be written in place.
bool SaveGame(const GameState& game, const SaveWindow& window, const std::filesystem::path& file,
              std::string* failure = nullptr);

// The same, but when `found` (what RestoreGame returned) says the file was there
// and could not be read, first moves it aside as "<file>.unreadable" (saying so
// on standard error) and marks `found` as handled, so that this happens once.
// A file that the save could not replace anyway is neither moved nor touched;
// when the move fails, nothing is saved.
bool SaveGame(const GameState& game, const SaveWindow& window, const std::filesystem::path& file,
              RestoreOutcome& found, std::string* failure = nullptr);

}  // namespace flumox
