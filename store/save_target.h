#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace flumox {

// The file that a save really writes: the save file's name with symlinks
// followed, so that a link stays a link and its target gets the new game.
struct SaveTarget {
    std::filesystem::path path;  // no symlink; its directory may hold it or not
    bool exists = false;
    struct stat status {};  // of the existing file
};

// Follows the symlinks from `file`. A link to nothing names the file to
// create. False, with the reason, when the chain cannot be followed.
bool ResolveSaveTarget(const std::filesystem::path& file, SaveTarget& target, std::string& failure);

// Whether a save may replace the target: it is missing, or a regular file whose
// permission bits let this user write it. The bits of the class the effective
// user falls in (owner, group, others) are judged, not access(2), so that root
// too leaves a read-only save alone.
bool MayReplace(const SaveTarget& target, std::string& failure);

// The name of the fresh file written beside `target` before it is renamed into
// place: "<name>.<pid>-<attempt>.tmp".
std::filesystem::path FreshFileName(const std::filesystem::path& target, int attempt);

// Removes fresh files beside `target` that a save of an earlier run left when
// it died: regular files named exactly as FreshFileName makes them whose
// process is gone (or is this one). Anything else of a similar name stays.
void ClearLeftoverFreshFiles(const std::filesystem::path& target);

// Renames a save file that could not be read to "<name>.unreadable", replacing
// an older one of that name; a symlink is moved itself. Says so on standard
// error. True when the name is free afterwards (also when nothing was there).
bool KeepUnreadableAside(const std::filesystem::path& file, std::string& failure);

}  // namespace flumox
