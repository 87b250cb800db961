#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace flumox {

// A folder opened once: every later step names its files relative to it, so
// that a folder renamed, or a link swapped into the path, between a check and
// its use cannot send the step elsewhere.
class OpenFolder {
public:
    OpenFolder() = default;
    explicit OpenFolder(int fd) : fd_(fd) {}
    ~OpenFolder();
    OpenFolder(OpenFolder&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    int Fd() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Whether the folder has been removed since it was opened.
    bool Removed() const;

private:
    int fd_ = -1;
};

// Opens `folder` (relative to `at`, or the current folder for "") as a folder,
// one name at a time: a link on the way is followed only where MayFollowLink
// allows, whatever the system's setting. A link refused fails with EACCES and
// its name in `refused`. Given `make`, the folders missing on the way are
// made (mode 0700), each in the folder the walk has reached: never where a
// refused link points.
OpenFolder OpenFolderAt(int at, const std::filesystem::path& folder, std::string* refused = nullptr, bool make = false);

// The file that a save really reads and writes: the save file's name with
// symlinks followed where MayFollowLink allows, so that a link stays a link
// and its target gets the new game.
struct SaveTarget {
    OpenFolder folder;           // holds the target; not open when that folder is missing
    int folderError = 0;         // then why
    std::string name;            // the target's name in `folder`
    std::filesystem::path path;  // the way there, for messages
    bool exists = false;
    // A link that may not be followed (see MayFollowLink), the last name or one
    // on the way there (`name` says which): it stands for the file and is
    // never read nor replaced.
    bool refusedLink = false;
    struct stat status {};  // of the existing file (of the refused link itself)
};

// Whether a folder's mode and ownership let nobody but this user and root
// write it: owned by either, and writable neither by its group nor by others.
bool OnlyThePlayerOrRootMayWrite(const struct stat& folder);

// Whether a link in a folder may be followed: when it is this user's or
// root's, or when nobody else could have put it there
// (OnlyThePlayerOrRootMayWrite). Stricter than the kernel's rule for sticky
// folders (fs.protected_symlinks), which follows any link of the folder's
// owner and any link in a folder without the sticky bit: another user's link
// in a folder they or others can write would send the save onto a file of
// the player's that its owner could not write themselves.
bool MayFollowLink(const struct stat& folder, const struct stat& link);

// Follows the symlinks from `file`. A link to nothing names the file to
// create. False, with the reason (and errno), when the chain cannot be followed.
bool ResolveSaveTarget(const std::filesystem::path& file, SaveTarget& target, std::string& failure);

// Why a refused link is neither read nor replaced, in words for the player.
std::string RefusedLinkReason(const SaveTarget& target);

// Whether a save may replace the target: it is missing, or a regular file whose
// permission bits let this user write it. The bits of the class the effective
// user falls in (owner, group, others) are judged, not access(2), so that root
// too leaves a read-only save alone.
bool MayReplace(const SaveTarget& target, std::string& failure);

// The name of the fresh file written beside the target named `name` before
// it is renamed into place: "<name>.<pid>-<random, in hex>.tmp". Another user
// in a shared folder cannot foresee it.
std::string FreshFileName(std::string_view name, std::uint64_t random);

// Random bits for a fresh name.
std::uint64_t FreshRandom();

// Removes fresh files beside the target that a save of an earlier run left
// when it died: regular files of this user named as FreshFileName makes them
// whose process is gone (or is this one). Anything else stays.
void ClearLeftoverFreshFiles(const SaveTarget& target);

// Renames a save file that could not be read to "<name>.unreadable", replacing
// an older one of that name that is this user's regular file; when that name
// holds anything else, to "<name>.unreadable-<random>". A symlink is moved
// itself. Says so on standard error, naming it as `what`. True when the name
// is free afterwards (also when nothing was there).
bool KeepUnreadableAside(const std::filesystem::path& file, std::string& failure,
                         std::string_view what = "the save file");

}  // namespace flumox
