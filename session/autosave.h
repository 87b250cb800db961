#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "store/saved_game.h"

namespace flumox {

// Keeps the save file current during play, so that a game survives an end of
// the process that runs none of its code: a compositor that goes away (the
// Wayland platform then ends the process with _exit) or SIGKILL. The window
// drives it: it reports each change, runs a timer of `Delay` when asked to,
// and hands over the values to save when the timer fires. Deciding what is
// written stays here: only values that differ from those last written (or
// found at start-up), never after the close has taken over, and a failure is
// left for the next change or the close to try again.
class Autosave {
public:
    // One save at most this long after the first change that is not yet on
    // disk: quick play costs one write a second, and a sudden end loses at
    // most the last second.
    static constexpr std::chrono::milliseconds Delay{1000};

    using Writer = std::function<bool(const SaveValues&)>;

    // From now on, changes are saved; `onDisk` is the game as it stands once
    // start-up is over, taken as saved already: a start changes nothing, so
    // it writes nothing.
    void Begin(const SaveValues& onDisk);
    // Something in the game may have changed. True when the caller should now
    // start the timer: saving, no timer running yet.
    bool Changed();
    // The timer fired: writes `now` when it differs from what is on disk.
    // Returns whether it wrote.
    bool Due(const SaveValues& now, const Writer& write);
    // The close has taken over (it saves, or the player decided not to): no
    // more saves during play, whatever comes.
    void End();

private:
    enum class State { NotBegun, Saving, Ended };
    State state_ = State::NotBegun;
    bool timerRunning_ = false;
    std::optional<SaveValues> onDisk_;
};

}  // namespace flumox
