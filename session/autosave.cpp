#include "session/autosave.h"

namespace flumox {

void Autosave::Begin(const SaveValues& onDisk) {
    if (state_ != State::NotBegun) return;
    state_ = State::Saving;
    onDisk_ = onDisk;
}

bool Autosave::Changed() {
    if (state_ != State::Saving || timerRunning_) return false;
    timerRunning_ = true;
    return true;
}

bool Autosave::Due(const SaveValues& now, const Writer& write) {
    timerRunning_ = false;
    if (state_ != State::Saving || now == onDisk_) return false;
    // Silent on failure: nobody asked for this save. The next change tries
    // again, and the close still saves and asks.
    if (!write(now)) return false;
    onDisk_ = now;
    return true;
}

void Autosave::End() {
    state_ = State::Ended;
    timerRunning_ = false;
}

}  // namespace flumox
