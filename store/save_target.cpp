#include "store/save_target.h"

#include <dirent.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string_view>
#include <vector>

#include "store/save_source.h"

namespace flumox {
namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int MostLinksFollowed = 40;

constexpr std::string_view FreshSuffix = ".tmp";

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

bool ParseNumber(std::string_view text, long long& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && text.front() != '-' && text.front() != '+';
}

// The process id in a name made by FreshFileName for `name`, or -1.
pid_t FreshFileOwner(std::string_view entry, std::string_view name) {
    if (entry.size() <= name.size() + 1 + FreshSuffix.size() || entry.substr(0, name.size()) != name ||
        entry[name.size()] != '.' || !entry.ends_with(FreshSuffix))
        return -1;
    entry = entry.substr(name.size() + 1, entry.size() - name.size() - 1 - FreshSuffix.size());
    const auto dash = entry.find('-');
    long long pid = 0, attempt = 0;
    if (dash == std::string_view::npos || !ParseNumber(entry.substr(0, dash), pid) ||
        !ParseNumber(entry.substr(dash + 1), attempt) || pid <= 0 || static_cast<pid_t>(pid) != pid)
        return -1;
    return static_cast<pid_t>(pid);
}

bool ProcessGone(pid_t pid) { return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH); }

}  // namespace

bool ResolveSaveTarget(const std::filesystem::path& file, SaveTarget& target, std::string& failure) {
    std::filesystem::path path = file;
    for (int link = 0; link <= MostLinksFollowed; ++link) {
        target = SaveTarget{path, false, {}};
        if (::lstat(path.c_str(), &target.status) != 0) {
            if (errno == ENOENT) return true;
            failure = Describe("cannot look at it");
            return false;
        }
        if (!S_ISLNK(target.status.st_mode)) {
            target.exists = true;
            return true;
        }
        std::vector<char> text(static_cast<std::size_t>(target.status.st_size > 0 ? target.status.st_size : 255) + 1);
        const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
        if (length < 0 || static_cast<std::size_t>(length) >= text.size()) {
            failure = length < 0 ? Describe("cannot read the symlink") : "the symlink changed while it was read";
            return false;
        }
        const std::filesystem::path next(std::string(text.data(), static_cast<std::size_t>(length)));
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    failure = "too many levels of symlinks";
    return false;
}

bool MayReplace(const SaveTarget& target, std::string& failure) {
    if (!target.exists) return true;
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

std::filesystem::path FreshFileName(const std::filesystem::path& target, int attempt) {
    std::filesystem::path fresh = target;
    fresh += "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + std::string(FreshSuffix);
    return fresh;
}

void ClearLeftoverFreshFiles(const std::filesystem::path& target) {
    const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
    const std::string name = target.filename().string();
    DIR* entries = ::opendir(directory.c_str());
    if (!entries) return;  // nothing to clear where nothing can be listed
    while (const dirent* entry = ::readdir(entries)) {
        const pid_t owner = FreshFileOwner(entry->d_name, name);
        if (owner <= 0 || !ProcessGone(owner)) continue;
        const std::filesystem::path leftover = directory / entry->d_name;
        struct stat status {};
        if (::lstat(leftover.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(leftover.c_str());
    }
    ::closedir(entries);
}

bool KeepUnreadableAside(const std::filesystem::path& file, std::string& failure) {
    std::filesystem::path aside = file;
    aside += ".unreadable";
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        if (errno == ENOENT) return true;
        failure = Describe("cannot move the unreadable file aside");
        return false;
    }
    std::cerr << "Flumox: the save file " << file.string() << " could not be read; it is kept as " << aside.string()
              << "\n";
    return true;
}

}  // namespace flumox
