#include "ui/exit_save.h"

#include <cstdlib>

#include "game/board_view.h"
#include "game/moves.h"
#include "store/save_file.h"

namespace flumox {
namespace {

// Only the GUI thread arms, disarms and, when the toolkit calls exit() from
// its event handling, saves; no lock is needed.
const GameState* armedGame = nullptr;
const WindowSnapshot* armedWindow = nullptr;
RestoreOutcome* armedFound = nullptr;
bool registered = false;

}  // namespace

void ExitSave::Arm(const GameState& game, const WindowSnapshot& window, RestoreOutcome& found) {
    armedGame = &game;
    armedWindow = &window;
    armedFound = &found;
    // Registered after the toolkit has started, so it runs before the
    // toolkit's own static data is torn down; it needs none of it anyway.
    if (!registered) registered = std::atexit(&ExitSave::SaveNow) == 0;
}

void ExitSave::Disarm(const GameState& game) {
    if (armedGame != &game) return;
    armedGame = nullptr;
    armedWindow = nullptr;
    armedFound = nullptr;
}

bool ExitSave::Armed() {
    return armedGame != nullptr;
}

void ExitSave::SaveNow() {
    if (!Armed()) return;
    GameState game = *armedGame;
    const WindowSnapshot& window = *armedWindow;
    RestoreOutcome& found = *armedFound;
    Disarm(*armedGame);
    NullBoardView nothingShown;
    DropHeldTileForShutDown(game, nothingShown);
    SaveGame(game, window, SaveFileName, found);  // a failure goes to standard error: nobody is left to ask
}

}  // namespace flumox
