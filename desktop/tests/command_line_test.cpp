#include "desktop/command_line.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace flumox {
namespace {

using Kind = StartRequest::Kind;

struct LineCase {
    const char* name;
    QStringList arguments;
    Kind kind;
    QString platform;
    bool displayNamed;
};

// The toolkit's own options must pass untouched, one dash or two, with their
// values: a start from a launcher that adds -session, or a test that asks
// for -platform offscreen, is no mistake.
TEST(CommandLine, ReadsOwnAndToolkitOptions) {
    const LineCase cases[] = {
        {"nothing", {"flumox"}, Kind::Play, "", false},
        {"help", {"flumox", "--help"}, Kind::Help, "", false},
        {"help short", {"flumox", "-h"}, Kind::Help, "", false},
        {"version", {"flumox", "--version"}, Kind::Version, "", false},
        {"version short", {"flumox", "-v"}, Kind::Version, "", false},
        {"help wins over version", {"flumox", "--version", "--help"}, Kind::Help, "", false},
        {"platform", {"flumox", "-platform", "offscreen"}, Kind::Play, "offscreen", false},
        {"platform two dashes", {"flumox", "--platform", "wayland"}, Kind::Play, "wayland", false},
        {"display", {"flumox", "-display", ":3"}, Kind::Play, "", true},
        {"style with equals", {"flumox", "-style=fusion", "-reverse"}, Kind::Play, "", false},
        {"session restore", {"flumox", "-session", "1234_5"}, Kind::Play, "", false},
        {"toolkit option and version", {"flumox", "-platform", "xcb", "--version"}, Kind::Version, "xcb", false},
        {"unknown long", {"flumox", "--fullscreen"}, Kind::Mistake, "", false},
        {"unknown short", {"flumox", "-x"}, Kind::Mistake, "", false},
        {"value missing", {"flumox", "-platform"}, Kind::Mistake, "", false},
        {"value to a flag", {"flumox", "--help=yes"}, Kind::Mistake, "", false},
        {"stray word", {"flumox", "Flumox.dat"}, Kind::Mistake, "", false},
    };
    for (const LineCase& line : cases) {
        SCOPED_TRACE(line.name);
        const StartRequest read = ReadCommandLine(line.arguments);
        EXPECT_EQ(read.kind, line.kind);
        EXPECT_EQ(read.kind == Kind::Mistake, !read.mistake.isEmpty()) << read.mistake.toStdString();
        if (read.kind == Kind::Mistake) continue;
        EXPECT_EQ(read.platform, line.platform);
        EXPECT_EQ(read.displayNamed, line.displayNamed);
    }
}

TEST(CommandLine, MistakeNamesTheWordAtFault) {
    EXPECT_TRUE(ReadCommandLine({"flumox", "--fullscreen"}).mistake.contains("fullscreen"));
    EXPECT_TRUE(ReadCommandLine({"flumox", "Flumox.dat"}).mistake.contains("Flumox.dat"));
}

TEST(CommandLine, HelpListsOnlyTheGamesOptions) {
    const QString help = HelpText();
    EXPECT_TRUE(help.contains("--help")) << help.toStdString();
    EXPECT_TRUE(help.contains("--version"));
    EXPECT_TRUE(help.contains("Flumox.dat"));
    EXPECT_FALSE(help.contains("platform"));
    EXPECT_TRUE(VersionText().startsWith("flumox " FLUMOX_TEST_VERSION));
}

struct DisplayCase {
    const char* name;
    QStringList arguments;
    std::map<std::string, QByteArray> variables;
    std::set<QString> files;
    bool reachable;
};

// Refusing a start that would work is worse than letting the toolkit report
// a display that is named but not there, so only the plain absence counts.
TEST(DisplayCheck, FollowsTheToolkitsChoiceOfPlatform) {
    const DisplayCase cases[] = {
        {"nothing at all", {"flumox"}, {}, {}, false},
        {"X11", {"flumox"}, {{"DISPLAY", ":0"}}, {}, true},
        {"empty DISPLAY", {"flumox"}, {{"DISPLAY", ""}}, {}, false},
        {"Wayland", {"flumox"}, {{"WAYLAND_DISPLAY", "wayland-1"}}, {}, true},
        {"Wayland session, default socket",
         {"flumox"},
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
         {"/run/user/1000/wayland-0"},
         true},
        {"Wayland session, no compositor",
         {"flumox"},
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
         {},
         false},
        {"offscreen by variable", {"flumox"}, {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        {"offscreen with arguments", {"flumox"}, {{"QT_QPA_PLATFORM", "offscreen:size=800x600"}}, {}, true},
        {"X11 asked for, not there", {"flumox"}, {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}}, {}, false},
        {"Wayland asked for, not there", {"flumox"}, {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}, {}, false},
        {"list, second one there", {"flumox"}, {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}, {}, true},
        {"option over variable", {"flumox", "-platform", "offscreen"}, {{"QT_QPA_PLATFORM", "xcb"}}, {}, true},
        {"option needs its display", {"flumox", "-platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, {}, false},
        {"display named", {"flumox", "-display", ":5"}, {}, {}, true},
        {"display named for Wayland", {"flumox", "-display", ":5"}, {{"QT_QPA_PLATFORM", "wayland"}}, {}, false},
    };
    for (const DisplayCase& test : cases) {
        SCOPED_TRACE(test.name);
        const Surroundings surroundings{[&test](const char* name) {
                                            const auto found = test.variables.find(name);
                                            return found == test.variables.end() ? QByteArray() : found->second;
                                        },
                                        [&test](const QString& path) { return test.files.count(path) > 0; }};
        EXPECT_EQ(DisplayReachable(ReadCommandLine(test.arguments), surroundings), test.reachable);
    }
}

}  // namespace
}  // namespace flumox
