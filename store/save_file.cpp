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

}  // namespace

RestoreOutcome RestoreGame(GameState& game, SaveWindow& window, const std::filesystem::path& file) {
    SaveSource source(file);
    // A file that is not read reads as one without lines: the fallback.
    const bool restored = RestoreGameFrom(source.Stream(), game, window);
    switch (source.State()) {
        case SaveSourceState::Missing: return RestoreOutcome::Missing;
        case SaveSourceState::NotRegular: return RestoreOutcome::NotRegular;
        case SaveSourceState::CannotOpen: return RestoreOutcome::CannotOpen;
        case SaveSourceState::Opened: break;
    }
    return restored ? RestoreOutcome::Restored : RestoreOutcome::Damaged;
}

bool SaveGame(const GameState& game, const SaveWindow& window, const std::filesystem::path& file,
              std::string* failure) {
    std::string reason;
    if (ReplaceFileContents(file, FormatSave(game, window), reason)) return true;
    return Failed(file, reason, failure);
}

bool SaveGame(const GameState& game, const SaveWindow& window, const std::filesystem::path& file,
              RestoreOutcome& found, std::string* failure) {
    if (IsUnreadableSave(found) && SaveWouldReplace(file)) {
        std::string reason;
        if (!KeepUnreadableAside(file, reason)) return Failed(file, reason, failure);
        found = RestoreOutcome::Missing;
    }
    return SaveGame(game, window, file, failure);
}

}  // namespace flumox
