#pragma once

// A test that cannot run on this machine (no root to become another user, no
// mount, a fixture missing) skips, so that an ordinary developer's ctest
// passes. Under CI (CI=true) the machine is made for every test: there the
// same finding fails, so that nothing counts as passed without having run.
//
//   FLUMOX_SKIP("needs root to make a second user");   // GoogleTest
//   FLUMOX_QSKIP("no fallback font installed");       // Qt Test

#include <cstdlib>
#include <cstring>

namespace flumox {

inline bool RunningUnderCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::strcmp(ci, "true") == 0;
}

}  // namespace flumox

// `reason` may be a chain of stream insertions: "no corpus at " << path.
#define FLUMOX_SKIP(reason)                                                                      \
    do {                                                                                         \
        if (::flumox::RunningUnderCi()) GTEST_FAIL() << "under CI nothing may skip: " << reason; \
        GTEST_SKIP() << reason;                                                                  \
    } while (false)

#define FLUMOX_QSKIP(reason)                                                         \
    do {                                                                             \
        if (::flumox::RunningUnderCi()) QFAIL("under CI nothing may skip: " reason); \
        QSKIP(reason);                                                               \
    } while (false)
