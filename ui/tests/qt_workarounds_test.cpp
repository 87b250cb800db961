// The X11 and Wayland glue mends the toolkit's faults only on the Qt it is
// proven on, built and running, and the build's own list of proven versions
// is the table's.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "ui/window_system/qt_workarounds.h"

namespace flumox {
namespace {

constexpr QtFault EveryFault[] = {QtFault::X11SizeStepsDropped, QtFault::X11RefusedSizeKept,
                                  QtFault::WaylandMinimumWithoutFrame, QtFault::WaylandScaleOnlyAtSurface,
                                  QtFault::WaylandScaleChangeUntold};

struct QtPair {
    const char* built;
    const char* running;
    bool mended;
};

TEST(QtWorkarounds, MendOnlyWhereBuiltAndRunningQtAreProven) {
    const QtPair pairs[] = {
        {"6.4.2", "6.4.2", true},   {"6.4.2", "6.5.0", false},  // the same binary on a newer Qt
        {"6.5.0", "6.4.2", false},                              // built elsewhere
        {"6.4.2", "6.4.20", false},                             // a whole version, not a prefix
        {"6.4.2", "6.4", false},    {"6.4.2", "", false},
    };
    for (const QtFault fault : EveryFault)
        for (const QtPair& pair : pairs)
            EXPECT_EQ(!LeftAlone(fault, pair.built, pair.running), pair.mended)
                << "fault " << static_cast<int>(fault) << ", built with " << pair.built << ", running " << pair.running;
}

TEST(QtWorkarounds, TheDebugLogNamesBothQtVersions) {
    for (const QtFault fault : EveryFault) {
        const std::optional<std::string> said = LeftAlone(fault, "6.4.2", "6.8.1");
        ASSERT_TRUE(said);
        EXPECT_NE(said->find("Qt 6.8.1"), std::string::npos) << *said;
        EXPECT_NE(said->find("proven on Qt 6.4.2"), std::string::npos) << *said;
    }
}

// Otherwise the build would use Qt's private headers, and the package depend
// on that Qt's ABI, for a Qt the glue then leaves alone, or the reverse.
TEST(QtWorkarounds, TheBuildProvesTheSameVersionsAsTheTable) {
    std::istringstream listed(FLUMOX_QT_PROVEN_VERSIONS);
    std::set<std::string> build;
    for (std::string version; listed >> version;) build.insert(version);
    const std::vector<std::string> table = QtVersionsProven();
    EXPECT_EQ(std::set<std::string>(table.begin(), table.end()), build);
}

}  // namespace
}  // namespace flumox
