#include "desktop/exit_save.h"

#include <cstdlib>
#include <utility>

namespace flumox {
namespace {

// Only the GUI thread arms, disarms and, when the toolkit calls exit() from
// its event handling, saves; no lock is needed.
GameSession* armed = nullptr;
bool registered = false;

}  // namespace

void ExitSave::Arm(GameSession& session) {
    armed = &session;
    // Registered after the toolkit has started, so it runs before the
    // toolkit's own static data is torn down; it needs none of it anyway.
    if (!registered) registered = std::atexit(&ExitSave::SaveNow) == 0;
}

void ExitSave::Disarm(const GameSession& session) {
    if (armed == &session) armed = nullptr;
}

bool ExitSave::Armed() { return armed != nullptr; }

void ExitSave::SaveNow() {
    if (!Armed()) return;
    GameSession& session = *std::exchange(armed, nullptr);
    // A failure goes to standard error: nobody is left to ask.
    SaveGame(session.ValuesForExit(), SaveFileName, session.FoundForSave());
}

}  // namespace flumox
