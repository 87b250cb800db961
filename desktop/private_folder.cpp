#include "desktop/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace flumox {
namespace {

constexpr mode_t WritableByOthers = S_IWGRP | S_IWOTH;

bool OwnedByPlayerOrRoot(const struct stat& status) { return status.st_uid == ::getuid() || status.st_uid == 0; }

// Whether nobody but root and this user can replace `child` in `parent`:
// a folder others may write lets them move any name in it away, unless it is
// root's sticky folder and the name is root's or this user's.
bool ChildKeptInPlace(const struct stat& parent, const struct stat& child) {
    if (!OwnedByPlayerOrRoot(parent)) return false;
    if ((parent.st_mode & WritableByOthers) == 0) return true;
    return (parent.st_mode & S_ISVTX) && parent.st_uid == 0 && OwnedByPlayerOrRoot(child);
}

std::string RealPath(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
}

}  // namespace

std::string OnlyThePlayerCanChange(const std::string& path, mode_t exactly) {
    if (path.empty() || path[0] != '/') return {};
    // The folder's own name is no link: a link someone else may own could be
    // pointed elsewhere between two starts.
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 || !S_ISDIR(named.st_mode)) return {};
    const std::string real = RealPath(path);
    if (real.empty()) return {};
    struct stat parent {};
    if (::lstat("/", &parent) != 0 || !OwnedByPlayerOrRoot(parent) || (parent.st_mode & WritableByOthers)) return {};
    struct stat child = parent;
    std::string walked;
    for (std::size_t start = 1; start < real.size();) {
        std::size_t end = real.find('/', start);
        if (end == std::string::npos) end = real.size();
        // Appended rather than "/" + substr(): gcc 12 warns of an overlapping
        // copy there that cannot happen (-Wrestrict at -O2 and above).
        walked.append("/").append(real, start, end - start);
        start = end + 1;
        if (::lstat(walked.c_str(), &child) != 0 || !S_ISDIR(child.st_mode) || !ChildKeptInPlace(parent, child))
            return {};
        parent = child;
    }
    if (child.st_uid != ::getuid()) return {};
    const bool closed = exactly ? (child.st_mode & 07777) == exactly : (child.st_mode & 0077) == 0;
    return closed ? real : std::string();
}

std::string MakeFolderOnlyThePlayerCanChange(const std::string& path, mode_t exactly) {
    if (path.empty() || path[0] != '/') return {};
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string step = path.substr(0, end);
        struct stat status {};
        if (::mkdir(step.c_str(), 0700) != 0 && errno != EEXIST && ::stat(step.c_str(), &status) != 0) return {};
        if (end == std::string::npos) break;
    }
    return OnlyThePlayerCanChange(path, exactly);
}

}  // namespace flumox
