/*
 * Tests for reading the command line and for checking that a display answers. ReadCommandLine
 * turns the arguments into a StartRequest: its kind, the platform asked for, whether -display was
 * named, and a mistake text. CheckDisplay takes that request together with Surroundings, which are
 * a lookup for environment variables and a probe that says whether an address answers, and reports
 * whether a display is reachable and which named displays were silent. XDisplayAddresses and
 * WaylandDisplayAddresses turn display names into the socket addresses to probe. The table tests
 * feed made-up environments and answering sets, so they need no real display; only the last test
 * opens real sockets.
 */
#include "desktop/command_line.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace flumox {
namespace {

using Kind = StartRequest::Kind;

// One command line and what should be read from it; platform and displayNamed are compared only
// when the kind is not Mistake.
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
    // Order does not decide between the game's own flags: --help after --version still gives Help.
    // A toolkit option is still read when a game flag decides the kind, so "xcb" is kept next to
    // Version.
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
        // The mistake text must be non-empty exactly when the kind is Mistake, in both directions;
        // on a mismatch the text is printed.
        EXPECT_EQ(read.kind == Kind::Mistake, !read.mistake.isEmpty()) << read.mistake.toStdString();
        // A mistaken line has no platform or display worth comparing.
        if (read.kind == Kind::Mistake) continue;
        EXPECT_EQ(read.platform, line.platform);
        EXPECT_EQ(read.displayNamed, line.displayNamed);
    }
}

// The message must contain the word at fault, whether it is an unknown option or a stray word.
TEST(CommandLine, MistakeNamesTheWordAtFault) {
    EXPECT_TRUE(ReadCommandLine({"flumox", "--fullscreen"}).mistake.contains("fullscreen"));
    EXPECT_TRUE(ReadCommandLine({"flumox", "Flumox.dat"}).mistake.contains("Flumox.dat"));
}

// FLUMOX_TEST_VERSION is joined to "flumox " by literal concatenation, so it has to expand to a
// string literal.
TEST(CommandLine, HelpListsOnlyTheGamesOptions) {
    const QString help = HelpText();
    EXPECT_TRUE(help.contains("--help")) << help.toStdString();
    EXPECT_TRUE(help.contains("--version"));
    EXPECT_TRUE(help.contains("Flumox.dat"));
    EXPECT_FALSE(help.contains("platform"));
    EXPECT_TRUE(VersionText().startsWith("flumox " FLUMOX_TEST_VERSION));
}

// One made-up environment: arguments and variables go in; answering holds addresses in Named form;
// reachable is the expected verdict; silent lists, in order, each display that was named but did
// not answer, written as "VARIABLE=value" or "-display value".
struct DisplayCase {
    const char* name;
    QStringList arguments;
    std::map<std::string, QByteArray> variables;
    // The sockets where a server answers.
    std::set<std::string> answering;
    bool reachable;
    QStringList silent;
};

// An abstract socket is written with a leading "@", the same way Named prints it, so table entries
// and probed addresses compare as strings.
constexpr const char* X0Abstract = "@/tmp/.X11-unix/X0";
constexpr const char* X0Path = "/tmp/.X11-unix/X0";

// Renders an address the way the tables write it. For example, a Tcp address for "localhost" on
// port 6000 becomes "localhost:6000", and an abstract name becomes "@" followed by the name.
std::string Named(const DisplayAddress& address) {
    switch (address.kind) {
        case DisplayAddress::Kind::AbstractUnix: return "@" + address.where;
        case DisplayAddress::Kind::UnixPath: return address.where;
        case DisplayAddress::Kind::Tcp: return address.where + ":" + std::to_string(address.port);
    }
    // A value outside the three kinds yields an empty name, which matches no table entry.
    return {};
}

// The toolkit aborts where no display answers, so such a start is refused
// here, in the toolkit's order of platforms; a display that answers is the
// toolkit's from there on.
TEST(DisplayCheck, FollowsTheToolkitsChoiceOfPlatform) {
    // In "Wayland without a runtime folder", both "/wayland-1" and "wayland-1" answer, yet the
    // display is unreachable: a relative name is not joined to an empty folder. A handed-over
    // WAYLAND_SOCKET, and a DISPLAY that is a path, count as reachable without any probe.
    // -platform overrides QT_QPA_PLATFORM in both directions.
    const DisplayCase cases[] = {
        {"nothing at all", {"flumox"}, {}, {}, false, {}},
        {"X11", {"flumox"}, {{"DISPLAY", ":0"}}, {X0Abstract}, true, {}},
        {"X11, socket file only", {"flumox"}, {{"DISPLAY", ":0.0"}}, {X0Path}, true, {}},
        {"X11, local TCP only", {"flumox"}, {{"DISPLAY", ":0"}}, {"localhost:6000"}, true, {}},
        {"X11 silent", {"flumox"}, {{"DISPLAY", ":0"}}, {}, false, {"DISPLAY=:0"}},
        {"empty DISPLAY", {"flumox"}, {{"DISPLAY", ""}}, {}, false, {}},
        {"Wayland",
         {"flumox"},
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
         {"/run/user/1000/wayland-1"},
         true,
         {}},
        {"Wayland silent, X11 there",
         {"flumox"},
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}, {"DISPLAY", ":0"}},
         {X0Abstract},
         true,
         {"WAYLAND_DISPLAY=wayland-1"}},
        {"Wayland and X11 silent",
         {"flumox"},
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}, {"DISPLAY", ":0"}},
         {},
         false,
         {"WAYLAND_DISPLAY=wayland-1", "DISPLAY=:0"}},
        {"Wayland by path", {"flumox"}, {{"WAYLAND_DISPLAY", "/run/w"}}, {"/run/w"}, true, {}},
        {"Wayland without a runtime folder",
         {"flumox"},
         {{"WAYLAND_DISPLAY", "wayland-1"}},
         {"/wayland-1", "wayland-1"},
         false,
         {"WAYLAND_DISPLAY=wayland-1"}},
        {"Wayland socket handed over", {"flumox"}, {{"WAYLAND_SOCKET", "3"}, {"WAYLAND_DISPLAY", "w"}}, {}, true, {}},
        {"Wayland session, default socket",
         {"flumox"},
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
         {"/run/user/1000/wayland-0"},
         true,
         {}},
        {"Wayland session, no compositor",
         {"flumox"},
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
         {},
         false,
         {}},
        {"offscreen by variable", {"flumox"}, {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true, {}},
        {"offscreen with arguments", {"flumox"}, {{"QT_QPA_PLATFORM", "offscreen:size=800x600"}}, {}, true, {}},
        {"X11 asked for, not there",
         {"flumox"},
         {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "/w"}},
         {"/w"},
         false,
         {}},
        {"Wayland asked for, not there",
         {"flumox"},
         {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}},
         {X0Abstract},
         false,
         {}},
        {"list, second one there",
         {"flumox"},
         {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}},
         {X0Abstract},
         true,
         {}},
        {"option over variable", {"flumox", "-platform", "offscreen"}, {{"QT_QPA_PLATFORM", "xcb"}}, {}, true, {}},
        {"option needs its display", {"flumox", "-platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, {}, false, {}},
        {"display named", {"flumox", "-display", ":5"}, {{"DISPLAY", ":0"}}, {"@/tmp/.X11-unix/X5"}, true, {}},
        {"display named, silent",
         {"flumox", "-display", ":5"},
         {{"DISPLAY", ":0"}},
         {X0Abstract},
         false,
         {"-display :5"}},
        {"display named for Wayland", {"flumox", "-display", ":5"}, {{"QT_QPA_PLATFORM", "wayland"}}, {}, false, {}},
        {"a socket path, left to the toolkit", {"flumox"}, {{"DISPLAY", "/private/launch/x:0"}}, {}, true, {}},
        {"a name no client reads", {"flumox"}, {{"DISPLAY", "nonsense"}}, {}, false, {"DISPLAY=nonsense"}},
    };
    for (const DisplayCase& test : cases) {
        SCOPED_TRACE(test.name);
        const Surroundings surroundings{
            [&test](const char* name) {
                const auto found = test.variables.find(name);
                return found == test.variables.end() ? QByteArray() : found->second;
            },
            [&test](const DisplayAddress& address) { return test.answering.count(Named(address)) > 0; }};
        // The platform and -display come from ReadCommandLine's result, so the two functions are
        // tested together here.
        const DisplayCheck check = CheckDisplay(ReadCommandLine(test.arguments), surroundings);
        EXPECT_EQ(check.reachable, test.reachable);
        EXPECT_EQ(check.silent, test.silent);
    }
}

// An empty list means a name that leads to no address; nullopt means a name of a form that is not
// resolved here at all.
struct XNameCase {
    const char* name;
    std::optional<std::vector<std::string>> addresses;
};

// Where the X client library looks for a display name's server.
TEST(DisplayAddresses, OfAnXDisplayName) {
    // ":12.1" drops the screen and adds the display number to 6000, giving 6012. "unix:3" yields
    // only local sockets and a host name yields only TCP. Brackets around "::1" are stripped.
    // ":99999999" gives nothing, and a path or "decnet::0" gives nullopt.
    const XNameCase cases[] = {
        {":0", std::vector<std::string>{"@/tmp/.X11-unix/X0", "/tmp/.X11-unix/X0", "localhost:6000"}},
        {":12.1", std::vector<std::string>{"@/tmp/.X11-unix/X12", "/tmp/.X11-unix/X12", "localhost:6012"}},
        {"unix:3", std::vector<std::string>{"@/tmp/.X11-unix/X3", "/tmp/.X11-unix/X3"}},
        {"unix/:3", std::vector<std::string>{"@/tmp/.X11-unix/X3", "/tmp/.X11-unix/X3"}},
        {"host.example:2", std::vector<std::string>{"host.example:6002"}},
        {"tcp/localhost:0.0", std::vector<std::string>{"localhost:6000"}},
        {"[::1]:1", std::vector<std::string>{"::1:6001"}},
        {"", std::vector<std::string>{}},
        {"nocolon", std::vector<std::string>{}},
        {":", std::vector<std::string>{}},
        {":x", std::vector<std::string>{}},
        {":0.x", std::vector<std::string>{}},
        {":99999999", std::vector<std::string>{}},
        {"/tmp/launch-x/org.xquartz:0", std::nullopt},
        {"decnet::0", std::nullopt},
    };
    for (const XNameCase& test : cases) {
        SCOPED_TRACE(test.name);
        const auto found = XDisplayAddresses(test.name);
        // ASSERT, so that a missing value is never dereferenced below.
        ASSERT_EQ(found.has_value(), test.addresses.has_value());
        if (!found) continue;
        std::vector<std::string> named;
        for (const DisplayAddress& address : *found) named.push_back(Named(address));
        EXPECT_EQ(named, *test.addresses);
    }
}

TEST(DisplayAddresses, OfAWaylandDisplay) {
    using Kind = DisplayAddress::Kind;
    // A relative name is joined to the runtime folder, and an empty name falls back to
    // "wayland-0". An absolute path is used as it is, even without a runtime folder, while a
    // relative name without one gives no address.
    EXPECT_EQ(WaylandDisplayAddresses("wayland-1", "/run/user/7"),
              (std::vector<DisplayAddress>{{Kind::UnixPath, "/run/user/7/wayland-1", 0}}));
    EXPECT_EQ(WaylandDisplayAddresses("", "/run/user/7"),
              (std::vector<DisplayAddress>{{Kind::UnixPath, "/run/user/7/wayland-0", 0}}));
    EXPECT_EQ(WaylandDisplayAddresses("/srv/w", ""), (std::vector<DisplayAddress>{{Kind::UnixPath, "/srv/w", 0}}));
    EXPECT_TRUE(WaylandDisplayAddresses("wayland-1", "").empty());
}

// A real socket: a listener answers, a path without one, a file that is no
// socket and a path too long for a socket do not.
TEST(DisplayAddresses, AnswerOnlyWhereAServerListens) {
    // mkdtemp replaces the X's, so each run gets a folder of its own.
    char folderTemplate[] = "/tmp/flumox-display-XXXXXX";
    ASSERT_NE(::mkdtemp(folderTemplate), nullptr);
    const std::string folder = folderTemplate;
    const std::string listening = folder + "/listening";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    // The path is a few dozen bytes, far within sun_path, so strcpy fits.
    std::strcpy(where.sun_path, listening.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&where), sizeof where), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    const std::string plainFile = folder + "/file";
    ::close(::open(plainFile.c_str(), O_CREAT | O_WRONLY, 0600));

    using Kind = DisplayAddress::Kind;
    EXPECT_TRUE(Answers({Kind::UnixPath, listening, 0}));
    EXPECT_FALSE(Answers({Kind::UnixPath, folder + "/nobody", 0}));
    EXPECT_FALSE(Answers({Kind::UnixPath, plainFile, 0}));
    // A 200-byte name is longer than sun_path can hold, so it must not answer.
    EXPECT_FALSE(Answers({Kind::UnixPath, folder + "/" + std::string(200, 'x'), 0}));
    // Appending the unique folder makes an abstract name nobody listens on.
    EXPECT_FALSE(Answers({Kind::AbstractUnix, "flumox-test-nobody-" + folder, 0}));

    // A TCP port with a listener, and the same once it is closed.
    const int tcp = ::socket(AF_INET, SOCK_STREAM, 0);
    // sin_port is left at zero, so bind picks a free port, and getsockname then reads that port
    // back.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof local;
    ASSERT_EQ(::bind(tcp, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
    ASSERT_EQ(::listen(tcp, 1), 0);
    ASSERT_EQ(::getsockname(tcp, reinterpret_cast<sockaddr*>(&local), &size), 0);
    const int port = ntohs(local.sin_port);
    EXPECT_TRUE(Answers({Kind::Tcp, "127.0.0.1", port}));
    ::close(tcp);
    // Once the listener is closed, the port refuses connections and must not answer.
    EXPECT_FALSE(Answers({Kind::Tcp, "127.0.0.1", port}));

    ::close(listener);
    ::unlink(listening.c_str());
    ::unlink(plainFile.c_str());
    ::rmdir(folder.c_str());
}

}  // namespace
}  // namespace flumox
