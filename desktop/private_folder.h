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
// own name is no link. The path is judged as it is named, one name at a
// time from "/": a link on the way counts as a name in its folder (only root
// or this user may have put it where nobody else can change it) before the
// way goes on where it points. Returns the path without links, or "" when
// the folder does not qualify, with the rule that refused it in `refused`
// ("" when it is only missing, or out of reach).
std::string OnlyThePlayerCanChange(const std::string& path, mode_t exactly = 0, std::string* refused = nullptr);

// The same, but makes the folder first (mode 0700) when it is missing, with
// the folders above it that are missing too: each only once the folder it
// is made in has been judged, and never through a link.
std::string MakeFolderOnlyThePlayerCanChange(const std::string& path, mode_t exactly = 0,
                                             std::string* refused = nullptr);

// The temporary folder: $TMPDIR when it is an absolute path, else /tmp; in
// bytes, as the file system names it.
std::string TemporaryFolder();

}  // namespace flumox
