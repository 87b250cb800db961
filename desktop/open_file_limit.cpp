#include "desktop/open_file_limit.h"

#include <sys/resource.h>

#include <cstdio>

namespace flumox {

bool RaiseOpenFileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return true;  // nothing known: the toolkit will tell
    if (limit.rlim_cur != limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= static_cast<rlim_t>(FewestOpenFiles)) return true;
    // Before the toolkit starts: plain words, no translation yet.
    std::fprintf(stderr, "Flumox: the limit on open files (%llu) is too low; it needs at least %ld (ulimit -n)\n",
                 static_cast<unsigned long long>(limit.rlim_cur), FewestOpenFiles);
    return false;
}

}  // namespace flumox
