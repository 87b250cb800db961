#include "desktop/exit_save.h"

#include <atomic>
#include <cstdlib>
#include <utility>

namespace flumox {
namespace {

// The GUI thread arms, disarms and, when the toolkit calls exit() from its
// event handling, saves. Another thread saves only while the GUI thread is
// held up and has not begun the window's end; the claim on `armed` keeps the
// two from saving the same game.
std::atomic<GameSession*> armed = nullptr;
std::atomic<bool> windowEnding = false;
bool registered = false;

}  // namespace

void ExitSave::Arm(GameSession& session) {
    armed = &session;
    windowEnding = false;
    // Registered after the toolkit has started, so it runs before the
    // toolkit's own static data is torn down; it needs none of it anyway.
    if (!registered) registered = std::atexit(&ExitSave::SaveNow) == 0;
}

void ExitSave::Disarm(const GameSession& session) {
    GameSession* expected = const_cast<GameSession*>(&session);
    armed.compare_exchange_strong(expected, nullptr);
}

bool ExitSave::Armed() { return armed != nullptr; }

void ExitSave::SaveNow() {
    if (!Armed()) return;
    GameSession* claimed = armed.exchange(nullptr);
    if (!claimed) return;
    GameSession& session = *claimed;
    // A failure goes to standard error: nobody is left to ask.
    SaveGame(session.ValuesForExit(), SaveFileName, session.FoundForSave());
}

void ExitSave::WindowEnding() { windowEnding = true; }

void ExitSave::SaveFromAnotherThread() {
    if (windowEnding) return;
    SaveNow();
}

}  // namespace flumox
