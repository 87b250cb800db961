#pragma once

#include "session/game_session.h"

namespace flumox {

// A last save for a process that ends through exit() while its window still
// stands, as the toolkit does when the display goes away: the widgets can no
// longer be asked then, so it saves from the session's plain values only.
// Armed once the game is restored; disarmed once the window has saved (or the
// player chose not to) and when the window goes away, so that it never saves
// twice nor over a save made by the window.
class ExitSave {
public:
    // From now on, an exit saves this session's game (a carried tile put back
    // on its pick cell) with its choices and last normal window place; what
    // start-up found in the save file still decides whether an unreadable one
    // is kept aside.
    static void Arm(GameSession& session);
    // Disarms if `session` is the one armed; another window's stays armed.
    static void Disarm(const GameSession& session);
    // From any thread.
    static bool Armed();

    // What exit() runs: saves once if armed, then disarms. Touches no widget.
    static void SaveNow();

    // The window has begun its own end and saves itself: a thread that ends
    // the process for a window that cannot (SignalRelay's watch) must not
    // save at the same time.
    static void WindowEnding();
    // That thread's save: as SaveNow, unless the window has begun its own end.
    static void SaveFromAnotherThread();
};

}  // namespace flumox
