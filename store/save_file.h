#pragma once

#include <filesystem>
#include <string>

#include "store/saved_game.h"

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

// Reads the saved choices, window position and game, as far as the file can
// be read; a file that is missing or cannot be opened reads as nothing. Only a
// regular file is read (symlinks followed only where MayFollowLink allows), in
// bounded memory. `found`, when
// given, says what was there.
SavedGame RestoreGame(const std::filesystem::path& file, RestoreOutcome* found = nullptr);

// Writes the game and replaces only the file's contents (ReplaceFileContents:
// symlinks followed only where MayFollowLink allows, permission bits kept and
// respected, no fresh file left).
// Returns false when it could not be saved, saying why on standard error and,
// when `failure` is given, there in words fit to show the player; the previous
// file is then untouched, except where it had to be written in place.
bool SaveGame(const SaveValues& values, const std::filesystem::path& file, std::string* failure = nullptr);

// The same, but when `found` (what RestoreGame returned) says the file was there
// and could not be read, first moves it aside as "<file>.unreadable" (saying so
// on standard error) and marks `found` as handled, so that this happens once.
// A file that the save could not replace anyway is neither moved nor touched;
// when the move fails, nothing is saved.
bool SaveGame(const SaveValues& values, const std::filesystem::path& file, RestoreOutcome& found,
              std::string* failure = nullptr);

}  // namespace flumox
