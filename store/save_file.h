#pragma once

#include <chrono>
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
    CannotOpen,  // a file this user may not open (a permission refusal): the default game
    Damaged,     // a regular file whose text failed a rule: the default game
    // A fault outside the file (too many open files, no memory, an I/O error)
    // kept it from being read, also after a few tries: the default game. The
    // file may hold a good game, so no save replaces it or moves it aside
    // until the player agrees (ReplaceOnThePlayersWord).
    Unavailable,
    Restored,  // the saved game is back
};

// Whether the file is there but its game was lost to the default one: such a
// file is kept aside before the first save (see SaveGame below).
constexpr bool IsUnreadableSave(RestoreOutcome outcome) {
    return outcome == RestoreOutcome::CannotOpen || outcome == RestoreOutcome::Damaged;
}

// The player, told that the save could not be read, chose to save all the
// same: from now on the file counts as one that could not be read, kept aside
// before it is replaced.
constexpr void ReplaceOnThePlayersWord(RestoreOutcome& found) {
    if (found == RestoreOutcome::Unavailable) found = RestoreOutcome::CannotOpen;
}

// Reads the saved choices, window position and game, as far as the file can
// be read; a file that is missing or cannot be opened reads as nothing. Only a
// regular file is read (symlinks followed only where MayFollowLink allows), in
// bounded memory. A fault outside the file is tried again a few times within
// a fraction of a second; when it stays, the file reads as nothing and
// standard error says that it is left as it is. `found`, when given, says
// what was there.
SavedGame RestoreGame(const std::filesystem::path& file, RestoreOutcome* found = nullptr);

// Scales the pauses between those tries (about a third of a second in all),
// for the whole process: tests of a fault that stays shorten the wait.
void ScaleReadRetryPauses(double factor);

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
// when the move fails, nothing is saved. When `found` is Unavailable, the
// file is left as it is and the save fails, saying so, unless the file has
// gone since.
bool SaveGame(const SaveValues& values, const std::filesystem::path& file, RestoreOutcome& found,
              std::string* failure = nullptr);

}  // namespace flumox
