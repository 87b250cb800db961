#pragma once

#include <array>

#include "game/game_state.h"
#include "store/save_file.h"
#include "store/save_window.h"

namespace flumox {

// What the save needs of the window's widgets, kept as plain values: when the
// display connection breaks, the toolkit ends the process from inside its
// event handling and the widgets can no longer be asked.
class WindowSnapshot final : public SaveWindow {
public:
    void Remember(ChoiceList list, int index) { indices_[static_cast<int>(list)] = index; }
    void RememberPosition(double leftTwips, double topTwips) {
        left_ = leftTwips;
        top_ = topTwips;
    }

    int SelectedIndex(ChoiceList list) const override { return indices_[static_cast<int>(list)]; }
    bool SelectIndex(ChoiceList, int) override { return false; }
    double LeftTwips() const override { return left_; }
    double TopTwips() const override { return top_; }
    void SetLeftTwips(std::int32_t) override {}
    void SetTopTwips(std::int32_t) override {}

private:
    std::array<int, 3> indices_{-1, -1, -1};
    double left_ = 0;
    double top_ = 0;
};

// A last save for a process that ends through exit() while its window still
// stands, as the toolkit does when the display goes away. Armed once the game
// is restored; disarmed once the window has saved (or the player chose not to)
// and when the window goes away, so that it never saves twice nor over a save
// made by the window.
class ExitSave {
public:
    // From now on, an exit saves this game (a carried tile put back on its
    // pick cell) with these window values; `found` is what start-up found in
    // the save file, so that an unreadable one is still kept aside.
    static void Arm(const GameState& game, const WindowSnapshot& window, RestoreOutcome& found);
    // Disarms if `game` is the game armed; another window's stays armed.
    static void Disarm(const GameState& game);
    static bool Armed();

    // What exit() runs: saves once if armed, then disarms. Touches no widget.
    static void SaveNow();
};

}  // namespace flumox
