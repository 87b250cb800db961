#pragma once

namespace flumox {

// As many files as the toolkit and the game need open at once, with room to
// spare. Measured with the real binary under Xvfb and icewm: with a hard
// limit of 11 or less GLib aborts at start-up, with 12 the window never
// paints and the save cannot be read, with 13 the save cannot be written, 14
// is the least that plays and saves. The rest is for what that run did not
// need: a screen reader's bus, Wayland, second starts talking to the game.
inline constexpr long FewestOpenFiles = 32;

// Raises the soft limit on open files to the hard limit, as many desktop
// programs do: the soft limit a shell hands down may be too low for no
// reason. False, after one line on standard error, when even the hard limit
// is below FewestOpenFiles: the game should not start at all.
bool RaiseOpenFileLimit();

}  // namespace flumox
