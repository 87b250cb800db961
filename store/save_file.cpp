#include "store/save_file.h"

#include <iostream>
#include <string>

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
        case SaveSourceState::Opened: break;
    }
    return complete ? RestoreOutcome::Restored : RestoreOutcome::Damaged;
}

}  // namespace

SavedGame RestoreGame(const std::filesystem::path& file, RestoreOutcome* found) {
    SaveSource source(file);
    // A file that is not read reads as one without lines.
    SavedGame saved = ReadSave(source.Stream());
    if (found) *found = OutcomeOf(source.State(), saved.complete);
    return saved;
}

bool SaveGame(const SaveValues& values, const std::filesystem::path& file, std::string* failure) {
    std::string reason;
    if (ReplaceFileContents(file, FormatSave(values), reason)) return true;
    return Failed(file, reason, failure);
}

bool SaveGame(const SaveValues& values, const std::filesystem::path& file, RestoreOutcome& found,
              std::string* failure) {
    if (IsUnreadableSave(found) && SaveWouldReplace(file)) {
        std::string reason;
        if (!KeepUnreadableAside(file, reason)) return Failed(file, reason, failure);
        found = RestoreOutcome::Missing;
    }
    return SaveGame(values, file, failure);
}

}  // namespace flumox
