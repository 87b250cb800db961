#pragma once

#include <sys/types.h>

#include <string>

namespace flumox {

// Whether `path` (absolute) is a folder of this user's that nobody else can
// change, all the way down: every folder on the way from "/" belongs to root
// or this user and no one else may write it, except a folder of root's with
// the sticky bit (as /tmp), where others may add names but not move or remove
// those of root or this user. The folder itself is this user's and closed to
// others (given `exactly`, its permission bits are exactly those), and its
// own name is no link. Links on the way are resolved first and the real
// folders judged. Returns the real path, or "" when the folder does not
// qualify.
std::string OnlyThePlayerCanChange(const std::string& path, mode_t exactly = 0);

// The same, but makes the folder first (mode 0700) when it is missing, with
// the folders above it that are missing too.
std::string MakeFolderOnlyThePlayerCanChange(const std::string& path, mode_t exactly = 0);

}  // namespace flumox
