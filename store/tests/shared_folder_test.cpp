// The save in a folder that other users may write (sticky and world-writable,
// as /tmp is), with two real users made for the test: what another user plants
// there never makes the player's save touch a file that is not the player's,
// nor stop the save. Needs root to make the users; skipped otherwise.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "store/save_file.h"
#include "store/save_text.h"
#include "store/tests/other_process.h"
#include "store/tests/save_test_support.h"
#include "testing/skip.h"

namespace flumox {
namespace {

namespace fs = std::filesystem;

// A user made for the tests and removed again after them.
struct TestUser {
    // An empty name means the user was not made, and TearDownTestSuite then skips its removal.
    std::string name;
    uid_t uid = 0;
    gid_t gid = 0;
};

// Runs the command through the shell with all output discarded; true only when std::system returns
// 0.
bool RunQuietly(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// Success is judged by whether getpwnam finds the name, not by useradd's status. A user left by an
// earlier run is deleted first, and useradd is tried up to 20 times, 100 ms apart. user is filled
// in only on success.
bool MakeUser(const std::string& name, TestUser& user) {
    RunQuietly("userdel " + name);  // left by a run that was killed
    // Another program may hold the user database's lock for a moment.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (RunQuietly("useradd --system --no-create-home --shell /usr/sbin/nologin " + name)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const passwd* entry = ::getpwnam(name.c_str());
    if (!entry) return false;
    user = {name, entry->pw_uid, entry->pw_gid};
    return true;
}

// Tries userdel up to 20 times, 100 ms apart, since the user database may be locked; a final
// failure is ignored.
void RemoveUser(const TestUser& user) {
    for (int attempt = 0; attempt < 20 && !RunQuietly("userdel " + user.name); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Found reports any owner that is neither test user as Root.
enum class Owner { Player, Other, Root };
enum class Kind { File, Link };

// One file or link: in "shared" (the shared folder) or "home" (the player's own).
struct Item {
    std::string path;
    Kind kind;
    std::string text;  // a file's bytes (NewSave: the save's, Damaged: the damaged one's) or a link's target
    Owner owner;
    mode_t mode = 0644;  // not for links

    // Compares every field, mode included, so links carry mode 0 both in the expectations and in
    // what Found reports.
    bool operator==(const Item&) const = default;
};

// Used in failure messages: kind and owner as their enum numbers, mode in octal, and only the
// first 30 bytes of text.
std::ostream& operator<<(std::ostream& os, const Item& i) {
    return os << i.path << " kind " << static_cast<int>(i.kind) << " owner " << static_cast<int>(i.owner) << " mode "
              << std::oct << i.mode << std::dec << " \"" << i.text.substr(0, 30) << '"';
}

const std::string NewSave = "<the new save>";
// Only three lines, far fewer than a save has, so ReadSave cannot read it complete.
const std::string Damaged = "1\n2\n3\n";
const std::string Notes = "the player's notes\n";
// An aside name with a random part, as the listing shows it.
const std::string RandomAside = "shared/Flumox.dat.unreadable-*";
const std::string Pid = "<pid>";

enum class Planted { BeforeStart, AfterStart };

struct SharedCase {
    const char* name;
    Owner sharedFolderOwner;
    std::vector<Item> player;  // the player's files, before the game starts
    std::vector<Item> other;   // what the other user plants
    Planted when;
    bool saves;
    std::vector<Item> after;  // sorted by path
    // An empty reason matches any failure text, because find("") returns 0.
    const char* reason = "";
    // Sticky and writable by everyone, as /tmp is, unless a case gives another mode.
    mode_t sharedFolderMode = 01777;
};

void PrintTo(const SharedCase& c, std::ostream* os) { *os << c.name; }

class SharedFolderTest : public testing::TestWithParam<SharedCase> {
protected:
    // Users are made only as root. The pid part keeps the names short and distinct for each
    // process, and the other user is not tried if the player's user could not be made.
    static void SetUpTestSuite() {
        if (::geteuid() != 0) return;
        const std::string suffix = std::to_string(::getpid() % 100000);
        made_ = MakeUser("flumoxp" + suffix, player_) && MakeUser("flumoxo" + suffix, other_);
    }
    static void TearDownTestSuite() {
        if (!player_.name.empty()) RemoveUser(player_);
        if (!other_.name.empty()) RemoveUser(other_);
        // Clears both users, so a later suite starts from empty names and uids 0.
        player_ = other_ = {};
    }

    void SetUp() override {
        if (::geteuid() != 0) FLUMOX_SKIP("needs root to make a second user");
        if (!made_) FLUMOX_SKIP("useradd did not make the test users");
        // One tree per process and case, with leftovers from an earlier run removed first. home
        // belongs to the player with mode 0700; shared gets the case's owner and mode and group 0.
        // The root is 0755 so the player can reach both.
        root_ = fs::temp_directory_path() / ("flumox_shared_" + std::to_string(::getpid()) + "_" + GetParam().name);
        fs::remove_all(root_);
        fs::create_directories(root_ / "home");
        fs::create_directory(root_ / "shared");
        ::chmod(root_.c_str(), 0755);
        ::chown((root_ / "home").c_str(), player_.uid, player_.gid);
        ::chmod((root_ / "home").c_str(), 0700);
        ::chown((root_ / "shared").c_str(), UidOf(GetParam().sharedFolderOwner), 0);
        ::chmod((root_ / "shared").c_str(), GetParam().sharedFolderMode);
    }
    void TearDown() override {
        if (!root_.empty()) fs::remove_all(root_);
    }

    static uid_t UidOf(Owner owner) {
        return owner == Owner::Player ? player_.uid : owner == Owner::Other ? other_.uid : 0;
    }

    // "<pid>" in a name stands for the process that makes it: the player's.
    void Make(const Item& item) const {
        std::string name = item.path;
        if (const auto at = name.find(Pid); at != std::string::npos)
            name.replace(at, Pid.size(), std::to_string(::getpid()));
        const fs::path path = root_ / name;
        if (item.kind == Kind::Link) {
            fs::create_symlink(item.text, path);
        } else {
            std::ofstream(path, std::ios::binary) << item.text;
            ::chmod(path.c_str(), item.mode);
        }
        const uid_t uid = UidOf(item.owner);
        ::lchown(path.c_str(), uid, uid == 0 ? 0 : uid == player_.uid ? player_.gid : other_.gid);
    }

    // Lists home and shared one level deep, using lstat so links show as links with their targets.
    // Every unreadable aside collapses to RandomAside. The player's pid becomes Pid, so with pid
    // 1234 the name shared/Flumox.dat.1234-7.tmp becomes shared/Flumox.dat.<pid>-7.tmp, since only
    // the digits between the dot and dash are replaced. Files report their bytes and permission
    // bits.
    std::vector<Item> Found(pid_t player) const {
        const std::string pid = "." + std::to_string(player) + "-";
        std::vector<Item> found;
        for (const char* folder : {"home", "shared"})
            for (const auto& entry : fs::directory_iterator(root_ / folder)) {
                struct stat status {};
                ::lstat(entry.path().c_str(), &status);
                std::string name = entry.path().lexically_relative(root_).string();
                if (name.starts_with("shared/Flumox.dat.unreadable-")) name = RandomAside;
                if (const auto at = name.find(pid); at != std::string::npos) name.replace(at + 1, pid.size() - 2, Pid);
                const Owner owner = status.st_uid == player_.uid  ? Owner::Player
                                    : status.st_uid == other_.uid ? Owner::Other
                                                                  : Owner::Root;
                if (S_ISLNK(status.st_mode))
                    found.push_back({name, Kind::Link, fs::read_symlink(entry.path()).string(), owner, 0});
                else found.push_back({name, Kind::File, ReadBytes(entry.path()), owner, status.st_mode & 07777});
            }
        // Sorted by path so the list can be compared whole with the case's sorted after list.
        std::sort(found.begin(), found.end(), [](const Item& a, const Item& b) { return a.path < b.path; });
        return found;
    }

    fs::path root_;
    // Static, so the two users are made once and shared by every case in the suite.
    static inline bool made_ = false;
    static inline TestUser player_;
    static inline TestUser other_;
};

// The player's game starts in the shared folder (reads what is there), the
// other user plants before or after that, and the game saves as it closes.
TEST_P(SharedFolderTest, NothingPlantedTurnsTheSaveAgainstThePlayer) {
    // The player's files are made first, so anything planted before start finds them in place.
    const SharedCase& c = GetParam();
    for (const Item& item : c.player) Make(item);
    if (c.when == Planted::BeforeStart)
        for (const Item& item : c.other) Make(item);
    const fs::path save = root_ / "shared" / SaveFileName;
    const SaveValues values = SaveValuesOf(GameState{});

    // The lambda runs in a child acting as the player; its return value becomes result.code, and
    // what it passes to Say comes back in result.words.
    const ChildResult result = InChild(
        [&](int words) {
            // RestoreGame records what it found in the save, and SaveGame gets that same outcome.
            RestoreOutcome found = RestoreOutcome::Missing;
            RestoreGame(save, &found);
            if (c.when == Planted::AfterStart) {
                // Planting needs root again, so the effective uid is raised and then dropped back
                // to the player before saving. 3 marks a failed switch, which the code check then
                // reports.
                if (::seteuid(0) != 0) return 3;
                for (const Item& item : c.other) Make(item);
                if (::seteuid(player_.uid) != 0) return 3;
            }
            std::string failure;
            const bool saved = SaveGame(values, save, found, &failure);
            Say(words, failure);
            return saved ? 0 : 1;
        },
        player_.uid, player_.gid);

    ASSERT_NE(result.code, SkipCode) << "cannot become the player";
    EXPECT_EQ(result.code, c.saves ? 0 : 1) << result.words;
    EXPECT_NE(result.words.find(c.reason), std::string::npos) << result.words;
    std::vector<Item> expected = c.after;
    // An expected text equal to NewSave is compared with the bytes FormatSave gives for the same
    // values.
    for (Item& item : expected)
        if (item.text == NewSave) item.text = FormatSave(values);
    // The child's pid is passed so names holding it match the Pid form in the expectations.
    EXPECT_EQ(Found(result.pid), expected);
}

const std::string HomeNotes = "home/notes.txt";
const Item PlayersNotes{HomeNotes, Kind::File, Notes, Owner::Player, 0600};
const std::string HomeGame = "home/game.dat";
// A complete valid save, readable only by the player.
const Item PlayersGame{HomeGame, Kind::File, JoinCrLf(ValidLines()), Owner::Player, 0600};

// The link is always shared/Flumox.dat. A target like home/notes.txt becomes ../home/notes.txt,
// which resolves inside this test's root.
Item LinkTo(const std::string& target, Owner owner) {
    // Absolute targets name the test's own folder: made relative to "shared".
    return {"shared/Flumox.dat", Kind::Link, "../" + target, owner, 0};
}

// The fresh names of the player's process as an earlier version made them, all
// that it tried: a guess at the save's own names, and not the player's to clear.
std::vector<Item> PlantedFreshNames() {
    // Names for every n from 0 to 99, all owned by the other user.
    std::vector<Item> planted;
    for (int n = 0; n < 100; ++n)
        planted.push_back({"shared/Flumox.dat." + Pid + "-" + std::to_string(n) + ".tmp", Kind::File, "x", Owner::Other,
                           0644});
    // Sorted as strings, so -10.tmp comes before -2.tmp, the same order Found gives.
    std::sort(planted.begin(), planted.end(), [](const Item& a, const Item& b) { return a.path < b.path; });
    return planted;
}

// Adds the save to the planted names and sorts by path, as Found does.
std::vector<Item> WithSave(std::vector<Item> items, Item save) {
    items.push_back(std::move(save));
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.path < b.path; });
    return items;
}

// Expected to appear in the failure text of every refused case that checks it.
const char* const Refused = "Flumox.dat is a link owned by another user in a folder that other users can write";

// A link owned by another user is refused, and nothing changes, when others can write the folder:
// sticky or not, group-writable, or owned by them. A link's mode plays no part, and what happens
// depends on its owner and the folder. The player's own links are followed: an existing target
// keeps its 0600 mode, and a dangling one is made with 0644. A foreign link in the player's own
// 0755 folder is followed. A planted .unreadable name leaves the damaged save set aside under a
// random name. Planted fresh names neither stop the save nor are removed.
INSTANTIATE_TEST_SUITE_P(
    TwoUsers, SharedFolderTest,
    testing::Values(SharedCase{"ForeignLinkToPlayersFileBeforeStart",
                               Owner::Root,
                               {PlayersNotes},
                               {LinkTo(HomeNotes, Owner::Other)},
                               Planted::BeforeStart,
                               false,
                               {PlayersNotes, LinkTo(HomeNotes, Owner::Other)},
                               Refused},
                    SharedCase{"ForeignLinkToPlayersFileAfterStart",
                               Owner::Root,
                               {PlayersNotes},
                               {LinkTo(HomeNotes, Owner::Other)},
                               Planted::AfterStart,
                               false,
                               {PlayersNotes, LinkTo(HomeNotes, Owner::Other)},
                               Refused},
                    SharedCase{"ForeignDanglingLinkAfterStart",
                               Owner::Root,
                               {},
                               {LinkTo("home/made.dat", Owner::Other)},
                               Planted::AfterStart,
                               false,
                               {LinkTo("home/made.dat", Owner::Other)},
                               Refused},
                    SharedCase{"ForeignLinkOnTheWayRefused",
                               Owner::Root,
                               {PlayersGame, {"shared/Flumox.dat", Kind::Link, "way/game.dat", Owner::Player, 0}},
                               {{"shared/way", Kind::Link, "../home", Owner::Other, 0}},
                               Planted::BeforeStart,
                               false,
                               {PlayersGame,
                                {"shared/Flumox.dat", Kind::Link, "way/game.dat", Owner::Player, 0},
                                {"shared/way", Kind::Link, "../home", Owner::Other, 0}},
                               "way is a link owned by another user in a folder that other users can write"},
                    SharedCase{"OwnLinkFollowed",
                               Owner::Root,
                               {PlayersGame, LinkTo(HomeGame, Owner::Player)},
                               {},
                               Planted::BeforeStart,
                               true,
                               {{HomeGame, Kind::File, NewSave, Owner::Player, 0600}, LinkTo(HomeGame, Owner::Player)}},
                    SharedCase{"OwnDanglingLinkCreatesItsTarget",
                               Owner::Root,
                               {LinkTo("home/made.dat", Owner::Player)},
                               {},
                               Planted::BeforeStart,
                               true,
                               {{"home/made.dat", Kind::File, NewSave, Owner::Player, 0644},
                                LinkTo("home/made.dat", Owner::Player)}},
                    // The kernel would follow it: the folder is theirs.
                    SharedCase{"LinkOfTheFoldersOwnerRefused",
                               Owner::Other,
                               {PlayersGame},
                               {LinkTo(HomeGame, Owner::Other)},
                               Planted::BeforeStart,
                               false,
                               {PlayersGame, LinkTo(HomeGame, Owner::Other)},
                               Refused},
                    // Nor is a folder without the sticky bit any safer.
                    SharedCase{"ForeignLinkInAFolderWithoutTheStickyBitAfterStart",
                               Owner::Root,
                               {PlayersNotes},
                               {LinkTo(HomeNotes, Owner::Other)},
                               Planted::AfterStart,
                               false,
                               {PlayersNotes, LinkTo(HomeNotes, Owner::Other)},
                               Refused,
                               0777},
                    SharedCase{"ForeignLinkInAGroupWritableFolderBeforeStart",
                               Owner::Player,
                               {PlayersNotes},
                               {LinkTo(HomeNotes, Owner::Other)},
                               Planted::BeforeStart,
                               false,
                               {PlayersNotes, LinkTo(HomeNotes, Owner::Other)},
                               Refused,
                               0770},
                    SharedCase{"OwnLinkInAFolderWithoutTheStickyBitFollowed",
                               Owner::Root,
                               {PlayersGame, LinkTo(HomeGame, Owner::Player)},
                               {},
                               Planted::BeforeStart,
                               true,
                               {{HomeGame, Kind::File, NewSave, Owner::Player, 0600}, LinkTo(HomeGame, Owner::Player)},
                               "",
                               0777},
                    SharedCase{"ForeignLinkInThePlayersOwnFolderFollowed",
                               Owner::Player,
                               {PlayersGame},
                               {LinkTo(HomeGame, Owner::Other)},
                               Planted::BeforeStart,
                               true,
                               {{HomeGame, Kind::File, NewSave, Owner::Player, 0600}, LinkTo(HomeGame, Owner::Other)},
                               "",
                               0755},
                    SharedCase{"ForeignUnreadableNameKeptTheDamagedSaveAsideBesideIt",
                               Owner::Root,
                               {{"shared/Flumox.dat", Kind::File, Damaged, Owner::Player, 0644}},
                               {{"shared/Flumox.dat.unreadable", Kind::File, "theirs", Owner::Other, 0644}},
                               Planted::BeforeStart,
                               true,
                               {{"shared/Flumox.dat", Kind::File, NewSave, Owner::Player, 0644},
                                {"shared/Flumox.dat.unreadable", Kind::File, "theirs", Owner::Other, 0644},
                                {RandomAside, Kind::File, Damaged, Owner::Player, 0644}}},
                    SharedCase{"PlantedFreshNamesNeitherStopTheSaveNorAreCleared",
                               Owner::Root,
                               {},
                               PlantedFreshNames(),
                               Planted::AfterStart,
                               true,
                               WithSave(PlantedFreshNames(),
                                        {"shared/Flumox.dat", Kind::File, NewSave, Owner::Player, 0644})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace flumox
