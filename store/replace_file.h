#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace flumox {

// Replaces a file's contents and nothing else about it:
// - a symlink is followed only where MayFollowLink allows (the player's,
//   root's, or in a folder nobody else can write): its target gets the contents and the
//   link stays; a link that may not be followed is left alone: a failure;
// - every step works relative to the target's folder, opened once;
// - the target's permission bits (and, for root, its owner) are kept;
// - a target whose permission bits forbid this user to write it, or that is no
//   regular file (directory, FIFO, device, socket), is left alone: a failure;
// - the new contents go to a fresh file of an unforeseeable name beside the
//   target, made new (never through a link), are flushed to disk and only then
//   renamed over it, so that it holds either the old or the complete new contents;
// - only where the folder refuses new files (EACCES, EPERM) but the target may
//   be written, it is written in place instead: after checking the file-size
//   limit and the free space, the new bytes over the old ones, then cut to
//   length, then synced; any other failure leaves the old file untouched;
// - the fresh file is removed on every failure, and fresh files that earlier
//   runs left when they died are cleared (see ClearLeftoverFreshFiles).
// On failure `failure` says which step failed and why, in words for the player.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents, std::string& failure);

}  // namespace flumox
