#include "desktop/exit_save.h"

#include <cstdlib>

#include "session/autosave.h"

namespace flumox {
namespace {

// Only the GUI thread arms, disarms and, when the toolkit calls exit() from
// its event handling, saves; no lock is needed.
const GameState* armedGame = nullptr;
const GameChoices* armedChoices = nullptr;
const WindowPlace* armedPlace = nullptr;
RestoreOutcome* armedFound = nullptr;
bool registered = false;

}  // namespace

void ExitSave::Arm(const GameState& game, const GameChoices& choices, const WindowPlace& place, RestoreOutcome& found) {
    armedGame = &game;
    armedChoices = &choices;
    armedPlace = &place;
    armedFound = &found;
    // Registered after the toolkit has started, so it runs before the
    // toolkit's own static data is torn down; it needs none of it anyway.
    if (!registered) registered = std::atexit(&ExitSave::SaveNow) == 0;
}

void ExitSave::Disarm(const GameState& game) {
    if (armedGame != &game) return;
    armedGame = nullptr;
    armedChoices = nullptr;
    armedPlace = nullptr;
    armedFound = nullptr;
}

bool ExitSave::Armed() { return armedGame != nullptr; }

void ExitSave::SaveNow() {
    if (!Armed()) return;
    const SaveValues values =
        SettledSaveValues(*armedGame, armedChoices->Selected(), armedPlace->leftTwips, armedPlace->topTwips);
    RestoreOutcome& found = *armedFound;
    Disarm(*armedGame);
    // A failure goes to standard error: nobody is left to ask.
    SaveGame(values, SaveFileName, found);
}

}  // namespace flumox
