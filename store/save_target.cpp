#include "store/save_target.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/types.h>
#include <unistd.h>

#include <climits>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

#include "store/save_source.h"

namespace flumox {
namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int MostLinksFollowed = 40;

constexpr std::string_view FreshSuffix = ".tmp";
constexpr std::size_t RandomDigits = 16;  // hex digits of 64 bits
constexpr int AsideAttempts = 16;

std::string Describe(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

bool InGroup(gid_t group) {
    if (group == ::getegid()) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<std::size_t>(i)] == group) return true;
    return false;
}

mode_t WriteBitFor(const struct stat& status) {
    if (status.st_uid == ::geteuid()) return S_IWUSR;
    if (InGroup(status.st_gid)) return S_IWGRP;
    return S_IWOTH;
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value, int base) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc{} && end == text.data() + text.size() && text.front() != '-' && text.front() != '+';
}

// The process id in a name made by FreshFileName for `name`, or -1. Names
// with a counted attempt instead of the random part, as earlier versions
// made them, count too.
pid_t FreshFileOwner(std::string_view entry, std::string_view name) {
    if (entry.size() <= name.size() + 1 + FreshSuffix.size() || entry.substr(0, name.size()) != name ||
        entry[name.size()] != '.' || !entry.ends_with(FreshSuffix))
        return -1;
    entry = entry.substr(name.size() + 1, entry.size() - name.size() - 1 - FreshSuffix.size());
    const auto dash = entry.find('-');
    // The random part is all 64 bits: unsigned, so the upper half counts too.
    long long pid = 0;
    std::uint64_t random = 0;
    if (dash == std::string_view::npos || entry.size() - dash - 1 > RandomDigits ||
        !ParseNumber(entry.substr(0, dash), pid, 10) || !ParseNumber(entry.substr(dash + 1), random, 16) || pid <= 0 ||
        static_cast<pid_t>(pid) != pid)
        return -1;
    return static_cast<pid_t>(pid);
}

bool ProcessGone(pid_t pid) { return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH); }

// The folder and the name in it that a path names; a name that is no name of
// its own ("/", "..", "dir/") is the folder itself, as ".".
std::pair<fs::path, std::string> Split(const fs::path& path) {
    const std::string name = path.filename().string();
    if (name.empty() || name == "." || name == "..") return {path, "."};
    return {path.parent_path(), name};
}

// Points `target` at `path`, relative to the folder `from` (or absolute). A
// link on the way that may not be followed stands for the target.
void Enter(SaveTarget& target, int from, const fs::path& path) {
    auto [folder, name] = Split(path);
    std::string refused;
    target.folder = OpenFolderAt(from, folder, &refused);
    target.folderError = target.folder.IsOpen() ? 0 : errno;
    target.name = refused.empty() ? std::move(name) : refused;
    target.refusedLink = !refused.empty();
    target.exists = target.refusedLink;
    target.status = {};
}

// One folder, opened without following a link. A folder that may be entered
// but not listed still holds the save.
int OpenOneFolder(int at, const char* name) {
    int fd = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = ::openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    return fd;
}

// Walks `folder` from `at` one name at a time, following a link on the way
// only where MayFollowLink allows; `links` counts down the links followed.
// Given `make`, a missing folder is made (mode 0700) in the folder reached,
// never through a link.
OpenFolder Walk(int at, const fs::path& folder, std::string* refused, int& links, bool make) {
    OpenFolder current(OpenOneFolder(at, folder.is_absolute() ? "/" : "."));
    for (const fs::path& part : folder.relative_path()) {
        if (!current.IsOpen()) break;
        const std::string name = part.string();
        if (name.empty() || name == ".") continue;
        struct stat link {};
        const bool there = ::fstatat(current.Fd(), name.c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0;
        if (!there && errno == ENOENT && make && ::mkdirat(current.Fd(), name.c_str(), 0700) != 0 && errno != EEXIST)
            return OpenFolder();
        if (!there || !S_ISLNK(link.st_mode)) {
            current = OpenFolder(OpenOneFolder(current.Fd(), name.c_str()));
            continue;
        }
        struct stat holder {};
        if (::fstat(current.Fd(), &holder) != 0) return OpenFolder();
        if (!MayFollowLink(holder, link)) {
            if (refused) *refused = name;
            errno = EACCES;
            return OpenFolder();
        }
        char text[PATH_MAX];
        const ssize_t length = ::readlinkat(current.Fd(), name.c_str(), text, sizeof text);
        if (--links < 0 || length < 0 || static_cast<std::size_t>(length) >= sizeof text) {
            if (length >= 0) errno = ELOOP;
            return OpenFolder();
        }
        current =
            Walk(current.Fd(), fs::path(std::string(text, static_cast<std::size_t>(length))), refused, links, make);
    }
    return current;
}

}  // namespace

OpenFolder::~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

bool OpenFolder::Removed() const {
    struct stat status {};
    return fd_ >= 0 && ::fstat(fd_, &status) == 0 && status.st_nlink == 0;
}

OpenFolder OpenFolderAt(int at, const fs::path& folder, std::string* refused, bool make) {
    int links = MostLinksFollowed;
    return Walk(at, folder, refused, links, make);
}

bool OnlyThePlayerOrRootMayWrite(const struct stat& folder) {
    const uid_t player = ::geteuid();
    return (folder.st_uid == player || folder.st_uid == 0) && (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool MayFollowLink(const struct stat& folder, const struct stat& link) {
    return link.st_uid == ::geteuid() || link.st_uid == 0 || OnlyThePlayerOrRootMayWrite(folder);
}

bool ResolveSaveTarget(const fs::path& file, SaveTarget& target, std::string& failure) {
    target = SaveTarget{};
    target.path = file;
    Enter(target, AT_FDCWD, file);
    for (int link = 0; link <= MostLinksFollowed; ++link) {
        if (target.refusedLink) return true;
        if (!target.folder.IsOpen()) {
            // A link into a folder that is not there names nothing yet.
            errno = target.folderError;
            if (errno == ENOENT || errno == ENOTDIR) return true;
            failure = Describe("cannot open its folder");
            return false;
        }
        if (::fstatat(target.folder.Fd(), target.name.c_str(), &target.status, AT_SYMLINK_NOFOLLOW) != 0) {
            target.status = {};
            if (errno == ENOENT) return true;
            failure = Describe("cannot look at it");
            return false;
        }
        target.exists = true;
        if (!S_ISLNK(target.status.st_mode)) return true;
        struct stat folder {};
        if (::fstat(target.folder.Fd(), &folder) != 0) {
            failure = Describe("cannot look at its folder");
            return false;
        }
        if (!MayFollowLink(folder, target.status)) {
            target.refusedLink = true;
            return true;
        }
        std::vector<char> text(static_cast<std::size_t>(target.status.st_size > 0 ? target.status.st_size : 255) + 1);
        const ssize_t length = ::readlinkat(target.folder.Fd(), target.name.c_str(), text.data(), text.size());
        if (length < 0 || static_cast<std::size_t>(length) >= text.size()) {
            if (length >= 0) errno = EAGAIN;  // a moment later it reads whole
            failure = length < 0 ? Describe("cannot read the symlink") : "the symlink changed while it was read";
            return false;
        }
        const fs::path next(std::string(text.data(), static_cast<std::size_t>(length)));
        target.path = next.is_absolute() ? next : target.path.parent_path() / next;
        const OpenFolder from = std::move(target.folder);
        Enter(target, from.Fd(), next);
    }
    errno = ELOOP;
    failure = "too many levels of symlinks";
    return false;
}

std::string RefusedLinkReason(const SaveTarget& target) {
    return target.name + " is a link owned by another user in a folder that other users can write";
}

bool MayReplace(const SaveTarget& target, std::string& failure) {
    if (!target.exists) return true;
    if (target.refusedLink) {
        failure = RefusedLinkReason(target);
        return false;
    }
    const mode_t mode = target.status.st_mode;
    if (!S_ISREG(mode)) {
        failure = std::string("it is ") + KindOf(mode) + ", not a regular file";
        return false;
    }
    if ((mode & WriteBitFor(target.status)) == 0) {
        char bits[8];
        std::snprintf(bits, sizeof bits, "%04o", static_cast<unsigned>(mode & 07777));
        failure = std::string("its permission bits (") + bits + ") do not allow writing it";
        return false;
    }
    return true;
}

std::string FreshFileName(std::string_view name, std::uint64_t random) {
    char digits[RandomDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(random));
    return std::string(name) + "." + std::to_string(::getpid()) + "-" + digits + std::string(FreshSuffix);
}

std::uint64_t FreshRandom() {
    std::uint64_t random = 0;
    ssize_t got;
    do {
        got = ::getrandom(&random, sizeof random, 0);
    } while (got < 0 && errno == EINTR);
    // Only a kernel older than getrandom fails here; the clock is then the
    // best there is, and a name taken is tried again anyway.
    if (got != static_cast<ssize_t>(sizeof random))
        random ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return random;
}

void ClearLeftoverFreshFiles(const SaveTarget& target) {
    if (!target.folder.IsOpen()) return;
    const int listed = ::openat(target.folder.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return;  // nothing to clear where nothing can be listed
    DIR* entries = ::fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const pid_t owner = FreshFileOwner(entry->d_name, target.name);
        if (owner <= 0 || !ProcessGone(owner)) continue;
        struct stat status {};
        if (::fstatat(target.folder.Fd(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
            ::unlinkat(target.folder.Fd(), entry->d_name, 0);
    }
    ::closedir(entries);
}

bool KeepUnreadableAside(const fs::path& file, std::string& failure, std::string_view what) {
    const auto [folderPath, name] = Split(file);
    const OpenFolder folder = OpenFolderAt(AT_FDCWD, folderPath);
    if (!folder.IsOpen()) {
        if (errno == ENOENT) return true;
        failure = Describe("cannot open its folder");
        return false;
    }
    std::string aside = name + ".unreadable";
    struct stat older {};
    const bool held = ::fstatat(folder.Fd(), aside.c_str(), &older, AT_SYMLINK_NOFOLLOW) == 0;
    bool moved = false;
    if (!held || (S_ISREG(older.st_mode) && older.st_uid == ::geteuid())) {
        moved = ::renameat(folder.Fd(), name.c_str(), folder.Fd(), aside.c_str()) == 0;
        if (!moved && errno == ENOENT) return true;
    } else {
        // Another user's file, or no file: kept, and a name of our own taken beside it.
        for (int attempt = 0; attempt < AsideAttempts && !moved; ++attempt) {
            char digits[RandomDigits + 1];
            std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(FreshRandom()));
            aside = name + ".unreadable-" + digits;
            moved = ::renameat2(folder.Fd(), name.c_str(), folder.Fd(), aside.c_str(), RENAME_NOREPLACE) == 0;
            if (!moved && errno == ENOENT) return true;
            if (!moved && errno != EEXIST) break;
        }
    }
    if (!moved) {
        failure = Describe("cannot move the unreadable file aside");
        return false;
    }
    const fs::path kept = file.parent_path() / aside;
    std::cerr << "Flumox: " << what << " " << file.string() << " could not be read; it is kept as " << kept.string()
              << "\n";
    return true;
}

}  // namespace flumox
