#include "desktop/state_home.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace flumox {
namespace {

// The XDG base folders a game or its toolkit may write in.
constexpr const char* BaseFolders[] = {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"};

// The owner of `path`, or of the nearest folder above it that is there.
bool OwnerOfNearest(std::string path, uid_t& owner) {
    for (;;) {
        struct stat status {};
        if (::stat(path.c_str(), &status) == 0) {
            owner = status.st_uid;
            return true;
        }
        const std::size_t slash = path.find_last_of('/');
        if (slash == std::string::npos || path == "/") return false;
        path = slash == 0 ? "/" : path.substr(0, slash);
    }
}

bool AnotherUsers(const char* path, bool rootIsOurs) {
    uid_t owner = 0;
    if (!path || path[0] != '/' || !OwnerOfNearest(path, owner)) return false;
    return owner != ::geteuid() && !(rootIsOurs && owner == 0);
}

}  // namespace

std::string OwnHome() {
    const passwd* entry = ::getpwuid(::geteuid());
    if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/') return {};
    struct stat status {};
    if (::stat(entry->pw_dir, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()) return {};
    return entry->pw_dir;
}

std::vector<std::string> KeepToOwnHome() {
    std::vector<std::string> said;
    // A home must be this user's own; a base folder may also lie in one of
    // root's (as the temporary folder), which this user can only write where
    // root allows it.
    if (const char* home = std::getenv("HOME"); AnotherUsers(home, false)) {
        const std::string theirs = home;
        const std::string own = OwnHome();
        if (own.empty()) ::unsetenv("HOME");
        else ::setenv("HOME", own.c_str(), 1);
        said.push_back("Flumox: HOME (" + theirs + ") belongs to another user; nothing is written there, " +
                       (own.empty() ? std::string("and this game keeps no state")
                                    : "the game uses " + own + " instead"));
    }
    for (const char* name : BaseFolders) {
        const char* folder = std::getenv(name);
        if (!AnotherUsers(folder, true)) continue;
        said.push_back(std::string("Flumox: ") + name + " (" + folder +
                       ") belongs to another user; nothing is written there");
        ::unsetenv(name);
    }
    return said;
}

}  // namespace flumox
