// A window held up by a display that does not answer still ends on a signal:
// each case runs in a child process of its own, whose event loop stops
// answering after the signal, and which the watch must end.
#include "desktop/signal_relay.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace flumox {
namespace {

std::string marker;
std::atomic<bool> saved = false;

void MarkTheLastResort() {
    if (std::FILE* file = std::fopen(marker.c_str(), "w")) std::fclose(file);
}

// Short, so that the test need not wait out the game's own five seconds; long
// enough for the loop below to take the signal first.
constexpr std::chrono::milliseconds AnswerWithin{500};

struct WatchCase {
    const char* name;
    bool loopTakesTheSignal;  // then saves, and the toolkit hangs on the way out
    bool lastResortRuns;
};

TEST(SignalWatch, EndsTheProcessWhenTheWindowCannot) {
    const WatchCase cases[] = {
        {"the loop never answers: the last resort saves", false, true},
        {"the loop saved, the way out hangs", true, false},
    };
    for (const WatchCase& c : cases) {
        marker = (std::filesystem::temp_directory_path() / ("flumox-watch-" + std::to_string(::getpid()))).string();
        std::filesystem::remove(marker);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            int argc = 1;
            char name[] = "flumox-watch";
            char* argv[] = {name, nullptr};
            QCoreApplication app(argc, argv);
            SignalRelay relay;
            QObject::connect(&relay, &SignalRelay::Received, [] { saved = true; });
            relay.WatchWithLastResort(
                &MarkTheLastResort, []() -> bool { return saved.load(); }, AnswerWithin);
            ::raise(SIGTERM);
            if (c.loopTakesTheSignal) {
                while (!saved.load()) {
                    QCoreApplication::processEvents();
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            }
            // Held up, as by a display that does not answer.
            std::this_thread::sleep_for(AnswerWithin * 20);
            ::_exit(3);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name << ": status " << status;
        EXPECT_EQ(std::filesystem::exists(marker), c.lastResortRuns) << c.name;
        std::filesystem::remove(marker);
    }
}

}  // namespace
}  // namespace flumox
