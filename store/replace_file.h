#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace flumox {

// Replaces a file's contents and nothing else about it:
// - a symlink is followed: its target gets the contents and the link stays;
// - the target's permission bits (and, for root, its owner) are kept;
// - a target whose permission bits forbid this user to write it, or that is no
//   regular file (directory, FIFO, device, socket), is left alone: a failure;
// - the new contents go to a fresh file beside the target, are flushed to disk
//   and only then renamed over it, so that it holds either the old or the
//   complete new contents;
// - where no fresh file can be made there (the directory is not writable) but
//   the target is, it is written in place instead: truncated, written, synced;
// - the fresh file is removed on every failure, and fresh files that earlier
//   runs left when they died are cleared (see ClearLeftoverFreshFiles).
// On failure `failure` says which step failed and why, in words for the player.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents, std::string& failure);

}  // namespace flumox
