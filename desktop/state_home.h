#pragma once

#include <string>
#include <vector>

namespace flumox {

// A game started with another user's home (root by `sudo -E flumox`, or
// `env HOME=/home/someone`) must leave that home as it is: folders it made
// there would be its own, and the home's owner could no longer use them.
// Before anything reads them, HOME becomes this user's own home from the
// password database (or is unset when this user has none of their own), and
// the XDG base folders (state, configuration, cache, data) that lie in a
// folder of another user are unset. Returns what it changed, one line each,
// for standard error.
std::vector<std::string> KeepToOwnHome();

// This user's own home from the password database, when it is a folder
// this user owns; else "".
std::string OwnHome();

}  // namespace flumox
