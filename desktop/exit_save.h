#pragma once

#include "game/game_state.h"
#include "store/save_file.h"
#include "session/game_choices.h"

namespace flumox {

// The window's outer edges in twips, as the save keeps them, taken whenever
// they change: when the display connection breaks, the toolkit ends the
// process from inside its event handling and the widgets can no longer be asked.
struct WindowPlace {
    double leftTwips = 0;
    double topTwips = 0;
};

// A last save for a process that ends through exit() while its window still
// stands, as the toolkit does when the display goes away. Armed once the game
// is restored; disarmed once the window has saved (or the player chose not to)
// and when the window goes away, so that it never saves twice nor over a save
// made by the window.
class ExitSave {
public:
    // From now on, an exit saves this game (a carried tile put back on its
    // pick cell) with these choices and this place, all plain values; `found`
    // is what start-up found in the save file, so that an unreadable one is
    // still kept aside.
    static void Arm(const GameState& game, const GameChoices& choices, const WindowPlace& place, RestoreOutcome& found);
    // Disarms if `game` is the game armed; another window's stays armed.
    static void Disarm(const GameState& game);
    static bool Armed();

    // What exit() runs: saves once if armed, then disarms. Touches no widget.
    static void SaveNow();
};

}  // namespace flumox
