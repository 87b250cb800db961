#include "store/save_file.h"

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "store/replace_file.h"
#include "store/save_source.h"
#include "store/save_target.h"
#include "store/save_text.h"

namespace flumox {
namespace {

bool Failed(const std::filesystem::path& file, const std::string& reason, std::string* failure) {
    std::cerr << "Flumox: the game could not be saved to " << file.string() << " (" << reason << ")\n";
    if (failure) *failure = reason;
    return false;
}

// Whether the save would replace the file at all; a file it must leave alone
// need not be moved aside to survive.
bool SaveWouldReplace(const std::filesystem::path& file) {
    SaveTarget target;
    std::string ignored;
    return ResolveSaveTarget(file, target, ignored) && MayReplace(target, ignored);
}

RestoreOutcome OutcomeOf(SaveSourceState state, bool complete) {
    switch (state) {
        case SaveSourceState::Missing: return RestoreOutcome::Missing;
        case SaveSourceState::NotRegular: return RestoreOutcome::NotRegular;
        case SaveSourceState::CannotOpen: return RestoreOutcome::CannotOpen;
        case SaveSourceState::Unavailable: return RestoreOutcome::Unavailable;
        case SaveSourceState::Opened: break;
    }
    return complete ? RestoreOutcome::Restored : RestoreOutcome::Damaged;
}

// A fault outside the file may pass (another program lets go of descriptors
// or memory): tried again after these pauses, about a third of a second in all.
constexpr std::chrono::milliseconds RetryPauses[] = {std::chrono::milliseconds(10), std::chrono::milliseconds(30),
                                                     std::chrono::milliseconds(90), std::chrono::milliseconds(200)};
double retryPauseFactor = 1.0;

// One attempt: what the file holds, what was found, and why it failed.
SavedGame ReadOnce(const std::filesystem::path& file, RestoreOutcome& found, std::string& failure) {
    SaveSource source(file);
    // A file that is not read reads as one without lines.
    SavedGame saved = ReadSave(source.Stream());
    found = OutcomeOf(source.State(), saved.complete);
    failure = source.Failure();
    // Nothing of a file read only in part: the default game, not a mixture.
    return found == RestoreOutcome::Unavailable ? SavedGame{} : saved;
}

std::string AsideName(const std::filesystem::path& file) { return file.filename().string() + ".unreadable"; }

// Why a save that could not be read is left alone, and what the player's
// word would do.
std::string UnavailableReason(const std::filesystem::path& file, const std::string& failure) {
    const std::string what = failure.empty() ? "it could not be read when the game started"
                                             : "it could not be read (" + failure + ")";
    return what + ", so it is left as it is; Try Again keeps it as " + AsideName(file) + " and saves this game";
}

}  // namespace

SavedGame RestoreGame(const std::filesystem::path& file, RestoreOutcome* found) {
    RestoreOutcome outcome = RestoreOutcome::Missing;
    std::string failure;
    SavedGame saved = ReadOnce(file, outcome, failure);
    for (const auto pause : RetryPauses) {
        if (outcome != RestoreOutcome::Unavailable) break;
        std::this_thread::sleep_for(pause * retryPauseFactor);
        saved = ReadOnce(file, outcome, failure);
    }
    if (outcome == RestoreOutcome::Unavailable)
        std::cerr << "Flumox: the save file " << file.string() << " could not be read (" << failure
                  << "); it is left as it is, and the default game starts\n";
    if (found) *found = outcome;
    return saved;
}

void ScaleReadRetryPauses(double factor) { retryPauseFactor = factor; }

bool SaveGame(const SaveValues& values, const std::filesystem::path& file, std::string* failure) {
    std::string reason;
    if (ReplaceFileContents(file, FormatSave(values), reason)) return true;
    return Failed(file, reason, failure);
}

bool SaveGame(const SaveValues& values, const std::filesystem::path& file, RestoreOutcome& found,
              std::string* failure) {
    if (found == RestoreOutcome::Unavailable) {
        // Looked at again, for the reason as it stands now; only a file that
        // has gone since may be saved without the player's word.
        RestoreOutcome now = RestoreOutcome::Missing;
        std::string why;
        ReadOnce(file, now, why);
        if (now != RestoreOutcome::Missing) {
            return Failed(file, UnavailableReason(file, now == RestoreOutcome::Unavailable ? why : ""), failure);
        }
        found = RestoreOutcome::Missing;
    }
    if (IsUnreadableSave(found) && SaveWouldReplace(file)) {
        std::string reason;
        if (!KeepUnreadableAside(file, reason)) return Failed(file, reason, failure);
        found = RestoreOutcome::Missing;
    }
    return SaveGame(values, file, failure);
}

}  // namespace flumox
