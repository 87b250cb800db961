#include "desktop/private_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <deque>
#include <vector>

namespace flumox {
namespace {

constexpr mode_t WritableByOthers = S_IWGRP | S_IWOTH;
// As many links as the kernel follows before it gives up with ELOOP.
constexpr int MostLinksFollowed = 40;

bool OwnedByPlayerOrRoot(const struct stat& status) { return status.st_uid == ::getuid() || status.st_uid == 0; }

// Whether nobody but root and this user can replace `child` in `parent`:
// a folder others may write lets them move any name in it away, unless it is
// root's sticky folder and the name is root's or this user's.
bool ChildKeptInPlace(const struct stat& parent, const struct stat& child) {
    if (!OwnedByPlayerOrRoot(parent)) return false;
    if ((parent.st_mode & WritableByOthers) == 0) return true;
    return (parent.st_mode & S_ISVTX) && parent.st_uid == 0 && OwnedByPlayerOrRoot(child);
}

// Whether a folder of this user's made in `parent` would be kept in place.
bool MayHoldOurFolder(const struct stat& parent) {
    struct stat ours = parent;
    ours.st_uid = ::getuid();
    return ChildKeptInPlace(parent, ours);
}

// A folder open on the way, by the name it has in its parent.
struct Step {
    int fd = -1;
    std::string name;
    struct stat status {};
};

// The folders from "/" to where the walk is, each open, so that ".." and a
// link's target are taken from folders already judged, never by a path that
// could be changed meanwhile.
class Way {
public:
    ~Way() {
        for (const Step& step : steps_) ::close(step.fd);
    }
    bool Start() {
        while (steps_.size() > 1) Up();
        if (!steps_.empty()) return true;
        Step top;
        top.fd = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (top.fd < 0 || ::fstat(top.fd, &top.status) != 0) return false;
        steps_.push_back(top);
        return OwnedByPlayerOrRoot(top.status) && (top.status.st_mode & WritableByOthers) == 0;
    }
    void Up() {
        if (steps_.size() <= 1) return;
        ::close(steps_.back().fd);
        steps_.pop_back();
    }
    bool Enter(const std::string& name, const struct stat& status) {
        Step step;
        step.fd = ::openat(Here().fd, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (step.fd < 0) return false;
        struct stat opened {};
        // The folder judged is the folder entered, not one moved in its place since.
        if (::fstat(step.fd, &opened) != 0 || opened.st_dev != status.st_dev || opened.st_ino != status.st_ino) {
            ::close(step.fd);
            return false;
        }
        step.name = name;
        step.status = opened;
        steps_.push_back(step);
        return true;
    }
    const Step& Here() const { return steps_.back(); }
    std::string Path() const {
        if (steps_.size() <= 1) return "/";
        std::string path;
        for (std::size_t i = 1; i < steps_.size(); ++i) path.append("/").append(steps_[i].name);
        return path;
    }

private:
    std::vector<Step> steps_;
};

// The names of a path, in order.
std::deque<std::string> Names(const std::string& path) {
    std::deque<std::string> names;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) names.emplace_back(path, start, end - start);
        start = end + 1;
    }
    return names;
}

std::string Walk(const std::string& path, bool make, mode_t exactly, std::string* refused) {
    const auto refuse = [&](const std::string& why) {
        if (refused) *refused = why;
        return std::string();
    };
    if (path.empty() || path[0] != '/') return refuse("it is no absolute path");
    Way way;
    if (!way.Start()) return refuse("/ may be changed by other users");
    std::deque<std::string> names = Names(path);
    // The names of `path` itself are the last ones queued: a link's are put before them.
    std::size_t namedLeft = names.size();
    int links = MostLinksFollowed;
    while (!names.empty()) {
        const std::string name = std::move(names.front());
        names.pop_front();
        const bool ownName = names.size() < namedLeft && names.empty();
        namedLeft = std::min(namedLeft, names.size());
        const std::string shown = way.Path() == "/" ? "/" + name : way.Path() + "/" + name;
        if (name == ".") continue;
        if (name == "..") {
            way.Up();
            continue;
        }
        struct stat status {};
        if (::fstatat(way.Here().fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            // Made only in a folder already judged, where it would be kept
            // in place, and never through a link.
            if (errno != ENOENT || !make || !MayHoldOurFolder(way.Here().status) ||
                ::mkdirat(way.Here().fd, name.c_str(), 0700) != 0 ||
                ::fstatat(way.Here().fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
                return refuse("");  // missing, or out of reach: no rule refused it
        }
        if (!ChildKeptInPlace(way.Here().status, status))
            return refuse(shown + (S_ISLNK(status.st_mode) ? " is a link that other users could change"
                                                           : " may be moved away by other users"));
        if (S_ISLNK(status.st_mode)) {
            // The folder's own name is no link: even one nobody else may
            // change could be pointed elsewhere between two starts.
            if (ownName) return refuse(shown + " is a link");
            char text[PATH_MAX];
            const ssize_t length = ::readlinkat(way.Here().fd, name.c_str(), text, sizeof text);
            if (--links < 0 || length <= 0 || static_cast<std::size_t>(length) >= sizeof text)
                return refuse(shown + " is a link that cannot be followed");
            const std::string target(text, static_cast<std::size_t>(length));
            if (target[0] == '/' && !way.Start()) return refuse("/ may be changed by other users");
            const std::deque<std::string> more = Names(target);
            names.insert(names.begin(), more.begin(), more.end());
            continue;
        }
        if (!S_ISDIR(status.st_mode)) return refuse(shown + " is no folder");
        if (!way.Enter(name, status)) return refuse(shown + " cannot be opened");
    }
    const struct stat& folder = way.Here().status;
    if (folder.st_uid != ::getuid()) return refuse(way.Path() + " belongs to another user");
    const bool closed = exactly ? (folder.st_mode & 07777) == exactly : (folder.st_mode & 0077) == 0;
    if (!closed) return refuse(way.Path() + " is open to other users");
    return way.Path();
}

}  // namespace

std::string OnlyThePlayerCanChange(const std::string& path, mode_t exactly, std::string* refused) {
    return Walk(path, false, exactly, refused);
}

std::string MakeFolderOnlyThePlayerCanChange(const std::string& path, mode_t exactly, std::string* refused) {
    return Walk(path, true, exactly, refused);
}

std::string TemporaryFolder() {
    const char* temp = std::getenv("TMPDIR");
    std::string folder = temp && temp[0] == '/' ? temp : "/tmp";
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace flumox
