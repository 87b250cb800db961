#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace flumox {

inline constexpr int SkipCode = 77;

// What a child process did: its exit code (128 + the signal that ended it)
// and the words it wrote for the test.
struct ChildResult {
    pid_t pid = 0;
    int code = -1;
    std::string words;
};

// Runs `body` in a child process, as the user `uid` when given (the test then
// runs as root, and the child keeps root as its saved user id, so that it can
// step back to root with seteuid(0) to do what another user would). The body
// writes its words to the descriptor it is given and returns the exit code.
inline ChildResult InChild(const std::function<int(int words)>& body, uid_t uid = -1, gid_t gid = -1) {
    int words[2];
    if (::pipe(words) != 0) return {};
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(words[0]);
        if (uid != static_cast<uid_t>(-1) &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, 0) != 0 || ::setresuid(uid, uid, 0) != 0))
            ::_exit(SkipCode);
        ::umask(022);
        ::_exit(body(words[1]));
    }
    ::close(words[1]);
    ChildResult result;
    result.pid = child;
    char chunk[256];
    for (ssize_t got; (got = ::read(words[0], chunk, sizeof chunk)) > 0;)
        result.words.append(chunk, static_cast<std::size_t>(got));
    ::close(words[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

inline void Say(int words, const std::string& text) {
    [[maybe_unused]] auto written = ::write(words, text.data(), text.size());
}

}  // namespace flumox
