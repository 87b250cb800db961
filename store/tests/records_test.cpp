// The player's records: their text, what a game adds to them, and the file
// against what the file system may hold in its place: damage, a huge file,
// links, a file or folder that refuses the write, and games writing at once.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "store/records.h"
#include "store/tests/other_process.h"
#include "testing/skip.h"

namespace flumox {
namespace {

namespace fs = std::filesystem;

// Used as the owner id and group id that stand for another user when the test runs as root and
// changes ownership.
constexpr uid_t Nobody = 65534;

// Reads the whole file as bytes. A file that cannot be opened yields an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates or truncates the file. Binary mode keeps NUL bytes and line ends as given.
void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Records with something in every kind of field.
Records Sample() {
    // Size(w, h) returns a reference that can be changed, and creates the record when it is
    // missing. The sizes used here lie within the 2 to 8 range that the damage cases enforce.
    Records records;
    SizeRecord& small = records.Size(2, 2);
    small.dealt = 7;
    small.unhelped = {3, 1, 61234, 9};
    small.helped = {1, 0, 5000, 4};
    // Sizes need not be square.
    records.Size(8, 3).dealt = 1;
    records.Size(8, 8).helped.clear = 2;  // bests of finished games may be missing in an older file
    // The second game's fingerprint uses every bit and its stamp is 0, so the text form is checked
    // at both extremes of these fields.
    records.games.push_back({"803-1a2b", 0x0123456789abcdefULL, 12345, 7, true, false, 1765700000});
    records.games.push_back({"fe01-2", 0xffffffffffffffffULL, 0, 0, false, true, 0});
    return records;
}

// Formatting and then parsing must give back every field, and an empty Records must survive the
// trip as well.
TEST(RecordsText, RoundTrip) {
    const Records records = Sample();
    const std::string text = FormatRecords(records);
    const std::optional<Records> read = ParseRecords(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(*read, records) << text;
    EXPECT_EQ(ParseRecords(FormatRecords(Records{})), Records{});
}

// Each broken text must make ParseRecords return no value rather than part of a Records. Together
// the cases show how strict the format is: single spaces and bare line feeds only, counts that fit
// in 32 bits, flags of 0 or 1, folder names in lower case, fingerprints in hex, and each folder at
// most once.
TEST(RecordsText, DamageReadsAsNothing) {
    const std::string good = FormatRecords(Sample());
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another file", "[Desktop Entry]\n"},
        {"no version", "FLUMOX records \n"},
        {"a newer version", "FLUMOX records 2\n"},
        {"cut short in a line", good.substr(0, good.size() - 3)},
        {"an empty line", "FLUMOX records 1\n\n"},
        {"an unknown line", "FLUMOX records 1\nbest 3 3\n"},
        {"an unknown field", "FLUMOX records 1\nsize 3 3 dealt 1 lost 2\n"},
        {"a field without value", "FLUMOX records 1\nsize 3 3 dealt\n"},
        {"a size too small", "FLUMOX records 1\nsize 1 3 dealt 1\n"},
        {"a size too large", "FLUMOX records 1\nsize 3 9 dealt 1\n"},
        {"a negative count", "FLUMOX records 1\nsize 3 3 dealt -1\n"},
        {"a count too large", "FLUMOX records 1\nsize 3 3 dealt 4294967296\n"},
        {"a double space", "FLUMOX records 1\nsize 3 3  dealt 1\n"},
        {"carriage returns", "FLUMOX records 1\r\nsize 3 3 dealt 1\r\n"},
        {"a flag of 2", "FLUMOX records 1\ngame 1-2 00 helped 2\n"},
        {"a folder in capitals", "FLUMOX records 1\ngame 1-2A 00\n"},
        {"a fingerprint not in hex", "FLUMOX records 1\ngame 1-2 xyz\n"},
        {"one folder twice", "FLUMOX records 1\ngame 1-2 00\ngame 1-2 01\n"},
    };
    for (const auto& c : cases) EXPECT_FALSE(ParseRecords(c.text)) << c.name;
}

// A finish reads as {width, height, perfect, helped, ms, moves}. Perfect finishes add to the first
// count of a FinishRecord and the others to the second. The best time and the best move count are
// each the minimum over all finishes.
TEST(RecordsDelta, AddsCountsAndKeepsTheBest) {
    Records records = Sample();
    RecordsDelta delta;
    delta.Deal(2, 2);
    delta.Deal(2, 2);
    delta.Deal(5, 4);
    delta.Deal(9, 4);  // no such size: ignored
    delta.finishes = {
        {2, 2, true, false, 70000, 5},    // slower, fewer moves
        {2, 2, false, false, 60000, 12},  // faster, more moves
        {2, 2, true, true, 1, 1},         // with help: counted apart
    };
    delta.folderGame = FolderGame{"803-1a2b", 42, 9, 3, false, false, 0};
    // The last argument is the time stamped on the folder game that the delta writes.
    ApplyDelta(delta, records, 1800000000);

    const SizeRecord& small = records.Size(2, 2);
    // The 7 deals already recorded plus the two Deal(2, 2) calls give 9.
    EXPECT_EQ(small.dealt, 9u);
    // The perfect count goes from 3 to 4 and the other count from 1 to 2. The best time, 60000,
    // comes from the second finish, while the best move count, 5, comes from the first, so each
    // best is kept on its own.
    EXPECT_EQ(small.unhelped, (FinishRecord{4, 2, 60000, 5}));
    EXPECT_EQ(small.unhelped.Finished(), 6u);
    // The helped finish is perfect, so the counts go from {1, 0} to {2, 0}, and its 1 ms and 1
    // move beat the earlier 5000 and 4.
    EXPECT_EQ(small.helped, (FinishRecord{2, 0, 1, 1}));
    // Size 5 x 4 had no record, and one deal creates it with a count of 1.
    EXPECT_EQ(records.Size(5, 4).dealt, 1u);
    // The folder's game is replaced, stamped with the time of writing; the other stays.
    ASSERT_EQ(records.games.size(), 2u);
    EXPECT_EQ(*records.GameIn("803-1a2b"), (FolderGame{"803-1a2b", 42, 9, 3, false, false, 1800000000}));
    EXPECT_TRUE(records.GameIn("fe01-2"));
}

// Counts saturate: one more deal at the largest 32-bit value leaves it there instead of wrapping
// to 0.
TEST(RecordsDelta, CountsStopAtTheirLargest) {
    Records records;
    records.Size(3, 3).dealt = 0xffffffffu;
    RecordsDelta delta;
    delta.Deal(3, 3);
    ApplyDelta(delta, records);
    EXPECT_EQ(records.Size(3, 3).dealt, 0xffffffffu);
}

// With the list already at MostFolderGames, adding a new folder drops the one with the smallest
// written stamp, so the size stays at the cap.
TEST(RecordsDelta, ForgetsTheFoldersPlayedLongestAgo) {
    Records records;
    for (std::size_t i = 0; i < Records::MostFolderGames; ++i)
        records.games.push_back({"1-" + std::to_string(i), 0, 0, 0, false, false, static_cast<std::int64_t>(100 + i)});
    RecordsDelta delta;
    delta.folderGame = FolderGame{"2-0", 0, 0, 0, false, false, 0};
    ApplyDelta(delta, records, 1000);
    EXPECT_EQ(records.games.size(), Records::MostFolderGames);
    EXPECT_TRUE(records.GameIn("2-0"));
    EXPECT_FALSE(records.GameIn("1-0"));  // written at 100, the oldest
    EXPECT_TRUE(records.GameIn("1-1"));
}

// However the stamps already in the file were made (a clock set back, stamps
// planted far ahead, the largest there is), the folder just written is the
// latest and never the one forgotten.
TEST(RecordsDelta, TheFolderJustWrittenIsNeverForgotten) {
    // Others stamped at Largest force the kept folder's stamp to Largest too, because the check
    // below needs every other stamp to be no greater than the kept one. Stamping the current time
    // alone would fail this case.
    constexpr std::int64_t Now = 1800000000;
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    const struct {
        const char* name;
        std::int64_t others;  // the stamp of the file's 64 other folders
    } cases[] = {
        {"others written earlier", Now - 100},
        {"others written a day ahead", Now + 86400},
        {"others at the largest stamp", Largest},
        {"others at the earliest stamp", 0},
    };
    // Each case starts from a full list, with all of the other folders sharing one stamp.
    for (const auto& c : cases) {
        Records records;
        for (std::size_t i = 0; i < Records::MostFolderGames; ++i)
            records.games.push_back({"1-" + std::to_string(i), 0, 0, 0, false, false, c.others});
        // Writing the same folder again replaces its entry instead of adding a second one, so the
        // count stays at the cap on every round.
        for (int write = 0; write < 3; ++write) {  // each restart writes the folder again
            RecordsDelta delta;
            delta.folderGame = FolderGame{"2-0", 0, 0, 0, false, false, 0};
            ApplyDelta(delta, records, Now);
            ASSERT_EQ(records.games.size(), Records::MostFolderGames) << c.name;
            const FolderGame* kept = records.GameIn("2-0");
            ASSERT_TRUE(kept) << c.name << ", write " << write;
            for (const FolderGame& other : records.games)
                EXPECT_LE(other.written, kept->written) << c.name << ": " << other.folder << " ranks above it";
        }
        // And an older reader, which keeps the highest stamps, keeps it too.
        const std::optional<Records> reread = ParseRecords(FormatRecords(records));
        // The stamps chosen above must still format and parse to the same Records.
        ASSERT_TRUE(reread) << c.name;
        EXPECT_EQ(*reread, records) << c.name;
    }
}

// Applying a delta to empty records at time 1, storing them as text and merging them into Sample
// at time 1800000000 must give the same result as applying the delta to Sample directly. So the
// merge adds counts and bests as ApplyDelta does and stamps the folder game with the merge time.
TEST(RecordsDelta, KeptRecordsAddUpLikeTheGameThatKeptThem) {
    RecordsDelta delta;
    delta.Deal(2, 2);
    delta.finishes = {{2, 2, true, false, 70000, 5}, {2, 2, false, true, 100, 1}};
    delta.folderGame = FolderGame{"803-1a2b", 42, 9, 3, false, true, 0};
    Records direct = Sample(), merged = Sample();
    ApplyDelta(delta, direct, 1800000000);
    Records kept;
    ApplyDelta(delta, kept, 1);
    // The dereference relies on the kept records parsing.
    MergeRecords(*ParseRecords(FormatRecords(kept)), merged, 1800000000);
    EXPECT_EQ(merged, direct);
}

// The folder is XDG_STATE_HOME/flumox when that variable holds an absolute path. Otherwise it is
// HOME/.local/state/flumox, and it is an empty path when HOME is unset too.
TEST(RecordsPlace, FromTheEnvironment) {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // The variables are saved so they can be restored afterwards. Whether each was set is judged
    // from the original pointer, so a variable that was unset stays unset.
    const std::string keptState = state ? state : "", keptHome = home ? home : "";
    const struct {
        const char* state;
        const char* home;
        fs::path folder;
    } cases[] = {
        {"/s", "/h", "/s/flumox"},
        {"relative", "/h", "/h/.local/state/flumox"},  // only an absolute path counts
        {"", "/h", "/h/.local/state/flumox"},
        {nullptr, "/h", "/h/.local/state/flumox"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        c.state ? ::setenv("XDG_STATE_HOME", c.state, 1) : ::unsetenv("XDG_STATE_HOME");
        c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
        EXPECT_EQ(RecordsFolder(), c.folder) << (c.state ? c.state : "(unset)");
    }
    // Restores the environment so that later tests see what the process started with.
    state ? ::setenv("XDG_STATE_HOME", keptState.c_str(), 1) : ::unsetenv("XDG_STATE_HOME");
    home ? ::setenv("HOME", keptHome.c_str(), 1) : ::unsetenv("HOME");
}

// The key must stay the same after a rename, differ for a new folder made under the old name, and
// be empty for a path that does not exist.
TEST(RecordsPlace, FolderKeyFollowsTheFolderNotItsName) {
    // The process id in the name keeps runs in parallel from sharing a folder.
    const fs::path root = fs::temp_directory_path() / ("flumox_key_" + std::to_string(::getpid()));
    fs::create_directories(root / "a");
    const std::string key = FolderKey(root / "a");
    EXPECT_FALSE(key.empty());
    fs::rename(root / "a", root / "b");
    EXPECT_EQ(FolderKey(root / "b"), key);
    fs::create_directories(root / "a");
    EXPECT_NE(FolderKey(root / "a"), key);
    EXPECT_EQ(FolderKey(root / "missing"), "");
    fs::remove_all(root);
}

// Gives each test its own empty tree under the temporary directory. The records folder sits two
// levels below the tree's root and is not created by SetUp.
class RecordsFile : public testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id make the tree unique, and removing it first clears
        // anything left by an earlier run.
        root_ = fs::temp_directory_path() / ("flumox_records_" + std::to_string(::getpid()) + "_" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        // Left missing so that tests can see which folders an update creates and with what mode.
        folder_ = root_ / "state" / "flumox";
    }
    // Some tests leave folders at mode 0500, which would stop their contents being removed, so
    // every folder is set back to 0700 first. The error_code overloads keep the teardown from
    // throwing.
    void TearDown() override {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root_, ignored))
            if (entry.is_directory(ignored)) ::chmod(entry.path().c_str(), 0700);
        fs::remove_all(root_, ignored);
    }

    // The records file inside the records folder; the listing at the end of
    // MadeWithItsFolderPrivate shows it is named "records".
    fs::path File() const { return folder_ / RecordsFileName; }

    // One deal of a 3 x 3 game.
    bool AddDeal(std::string* reason = nullptr) const {
        std::string failure;
        // The lambda changes the records read from the file, and the return value tells whether
        // they were written. Without a wait argument, the call does not wait for a lock held
        // elsewhere (see AHeldLockCostsNothing).
        const bool written = UpdateRecords(
            folder_,
            [](Records& records) {
                RecordsDelta delta;
                delta.Deal(3, 3);
                ApplyDelta(delta, records);
            },
            failure);
        // The caller may pass no pointer when it does not need the reason.
        if (reason) *reason = failure;
        return written;
    }

    // The read's state is not checked, so a failed read leaves empty Records and gives 0.
    std::uint32_t Dealt() const {
        Records records;
        ReadRecords(folder_, records);
        return records.Size(3, 3).dealt;
    }

    // Creates the folder first so that a file can be put in place before any update.
    void PlaceFile(const std::string& text) const {
        fs::create_directories(folder_);
        WriteBytes(File(), text);
    }

    fs::path root_;
    fs::path folder_;
};

// Reading a missing file reports Missing and creates nothing. The two updates then create both
// folder levels.
TEST_F(RecordsFile, MadeWithItsFolderPrivate) {
    Records records;
    EXPECT_EQ(ReadRecords(folder_, records), RecordsState::Missing);
    EXPECT_FALSE(fs::exists(folder_));  // reading makes nothing
    ASSERT_TRUE(AddDeal());
    ASSERT_TRUE(AddDeal());
    EXPECT_EQ(ReadRecords(folder_, records), RecordsState::Read);
    EXPECT_EQ(records.Size(3, 3).dealt, 2u);
    // Both levels are created by the update, and each must end with exactly mode 0700.
    for (const fs::path& made : {root_ / "state", folder_}) {
        struct stat status {};
        ASSERT_EQ(::stat(made.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0700u) << made;
    }
    // Only the records and their lock: no fresh file left behind.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"records", "records.lock"}));
}

// For each case, reading reports Damaged and returns empty records. The next update starts from
// scratch, so the count is 1, and the old bytes are moved unchanged to records.unreadable.
TEST_F(RecordsFile, DamagedOrHugeIsKeptAsideAndAFreshOneStarted) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"damaged", "FLUMOX records 1\nsize 3 3 dealt many\n"},
        {"cut short", "FLUMOX records 1\nsize 3 3 dea"},
        {"huge", "FLUMOX records 1\n" + std::string(1 << 20, '#')},
        {"zeros", std::string(100, '\0')},
    };
    for (const auto& c : cases) {
        // Removes the previous case's records and records.unreadable so that each case starts
        // alone.
        fs::remove_all(folder_);
        PlaceFile(c.text);
        Records records;
        EXPECT_EQ(ReadRecords(folder_, records), RecordsState::Damaged) << c.name;
        EXPECT_EQ(records, Records{}) << c.name;
        ASSERT_TRUE(AddDeal()) << c.name;
        EXPECT_EQ(Dealt(), 1u) << c.name;
        EXPECT_EQ(ReadBytes(folder_ / "records.unreadable"), c.text) << c.name;
    }
}

// A file with a newer version number is refused on reading and on writing, and its bytes stay
// exactly as they were.
TEST_F(RecordsFile, NewerVersionIsLeftAlone) {
    const std::string newer = "FLUMOX records 2\nwhatever comes\n";
    PlaceFile(newer);
    Records records;
    EXPECT_EQ(ReadRecords(folder_, records), RecordsState::Refused);
    std::string reason;
    EXPECT_FALSE(AddDeal(&reason));
    EXPECT_NE(reason.find("newer version"), std::string::npos) << reason;
    EXPECT_EQ(ReadBytes(File()), newer);
}

// The link is the player's own and points at a file that does not exist yet. The first update
// creates that file through the link, and the link is still a link afterwards, so the writes go
// through it instead of replacing it.
TEST_F(RecordsFile, OwnLinkIsFollowedAndStays) {
    fs::create_directories(folder_);
    fs::create_directories(root_ / "elsewhere");
    fs::create_symlink(root_ / "elsewhere" / "mine", File());
    ASSERT_TRUE(AddDeal());
    ASSERT_TRUE(AddDeal());
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_EQ(Dealt(), 2u);
    EXPECT_TRUE(ParseRecords(ReadBytes(root_ / "elsewhere" / "mine")));
}

// XDG_STATE_HOME pointing into a shared folder (as /tmp) where another user
// put a link named as the records' folder: never followed, never written.
TEST_F(RecordsFile, AnotherUsersLinkInASharedFolderIsRefused) {
    // Giving a link to another user with lchown needs root.
    if (::geteuid() != 0) FLUMOX_SKIP("needs root to make a link of another user");
    const fs::path shared = root_ / "shared";
    const fs::path theirs = root_ / "theirs";
    fs::create_directories(shared);
    fs::create_directories(theirs);
    ::chmod(shared.c_str(), 01777);
    // The records folder itself is the link, owned by Nobody, in a world-writable sticky folder
    // owned by root. MayFollowLink refuses such a link.
    folder_ = shared / "flumox";
    fs::create_symlink(theirs, folder_);
    ASSERT_EQ(::lchown(folder_.c_str(), Nobody, Nobody), 0);
    Records records;
    // Reading is refused as well as writing.
    EXPECT_EQ(ReadRecords(folder_, records), RecordsState::Refused);
    std::string reason;
    EXPECT_FALSE(AddDeal(&reason));
    EXPECT_NE(reason.find("owned by another user"), std::string::npos) << reason;
    // An empty target shows that nothing was created through the link.
    EXPECT_TRUE(fs::is_empty(theirs));
}

// A link in the middle of the state folder's path, as XDG_STATE_HOME may
// name one: followed only where MayFollowLink allows, and where it is not,
// nothing is made where it points, neither the folder nor the lock.
TEST_F(RecordsFile, ALinkOnTheWayIsJudgedBeforeAnythingIsMade) {
    // Without root, only the first case runs, because the other cases need lchown.
    const bool root = ::geteuid() == 0;
    const struct {
        const char* name;
        mode_t sharedMode;
        uid_t linkOwner;  // -1: this user
        bool followed;
    } cases[] = {
        {"this user's link in a private folder", 0700, static_cast<uid_t>(-1), true},
        {"another user's link in a folder everyone may write", 0777, Nobody, false},
        {"another user's link in a sticky folder", 01777, Nobody, false},
    };
    // The row is counted even for skipped cases, so each case keeps its own folder names.
    int row = 0;
    for (const auto& c : cases) {
        const fs::path shared = root_ / ("shared-" + std::to_string(row));
        const fs::path theirs = root_ / ("theirs-" + std::to_string(row++));
        // Cases with another user's link need root to change the link's owner.
        if (c.linkOwner != static_cast<uid_t>(-1) && !root) continue;
        fs::create_directories(shared);
        fs::create_directories(theirs);
        ::chmod(shared.c_str(), c.sharedMode);
        // The link is a middle part of the path, with the records folder below it, so the check
        // has to cover every part of the path and not only the last.
        fs::create_directory_symlink(theirs, shared / "st");
        if (c.linkOwner != static_cast<uid_t>(-1)) {
            ASSERT_EQ(::lchown((shared / "st").c_str(), c.linkOwner, -1), 0);
        }
        folder_ = shared / "st" / "flumox";
        std::string reason;
        EXPECT_EQ(AddDeal(&reason), c.followed) << c.name << ": " << reason;
        // When the link is refused, the target must stay empty, without even the lock file. When
        // it is followed, the folders are created inside it.
        EXPECT_EQ(fs::is_empty(theirs), !c.followed) << c.name << ": something made where the link points";
        if (!c.followed) {
            EXPECT_NE(reason.find("owned by another user"), std::string::npos) << c.name << ": " << reason;
        }
    }
    // The skip comes last so that the case of this user's link has already been judged before the
    // run is reported as skipped.
    if (!root) FLUMOX_SKIP("another user's links need root; this user's was judged");
}

// The records folder exists but belongs to Nobody, so the update fails and no records file is
// created in it.
TEST_F(RecordsFile, AFolderOfAnotherUserIsRefused) {
    if (::geteuid() != 0) FLUMOX_SKIP("needs root to make a folder of another user");
    fs::create_directories(folder_);
    ASSERT_EQ(::chown(folder_.c_str(), Nobody, Nobody), 0);
    std::string reason;
    EXPECT_FALSE(AddDeal(&reason));
    EXPECT_NE(reason.find("another user"), std::string::npos) << reason;
    EXPECT_FALSE(fs::exists(File()));
}

// A file the player made read-only, and a read-only folder with a read-only
// file: the write fails and the old records stay whole.
TEST_F(RecordsFile, AFailedWriteKeepsTheOldFile) {
    // Writes a first set of records normally, so there is an old file to keep.
    ASSERT_TRUE(AddDeal());
    const std::string old = ReadBytes(File());
    const struct {
        const char* name;
        mode_t file;
        mode_t folder;
    } cases[] = {{"read-only file", 0400, 0700}, {"read-only folder and file", 0400, 0500}};
    for (const auto& c : cases) {
        ::chmod(File().c_str(), c.file);
        ::chmod(folder_.c_str(), c.folder);
        // As root, everything is handed to Nobody, and the child then runs as Nobody. The files
        // are then the player's own, read-only ones, not another user's, which would be refused
        // for a different reason.
        if (::geteuid() == 0) {
            ::chown(File().c_str(), Nobody, Nobody);
            for (const fs::path& path : {root_ / "state", folder_, folder_ / "records.lock"})
                ::chown(path.c_str(), Nobody, Nobody);
        }
        // As the player: root is not stopped by a folder's bits.
        const ChildResult child = InChild(
            [&](int words) {
                // The child has its own copy of the fixture, so AddDeal writes to the same
                // folder_.
                std::string reason;
                const bool written = AddDeal(&reason);
                Say(words, reason);
                // The parent expects exit code 1 and a reason that is not empty.
                return written ? 0 : 1;
            },
            ::geteuid() == 0 ? Nobody : static_cast<uid_t>(-1), ::geteuid() == 0 ? Nobody : static_cast<gid_t>(-1));
        // The child exits with SkipCode when it could not switch to the other user.
        if (child.code == SkipCode) FLUMOX_SKIP("cannot become another user");
        EXPECT_EQ(child.code, 1) << c.name;
        EXPECT_FALSE(child.words.empty()) << c.name;
        // The old bytes must survive the failed write.
        EXPECT_EQ(ReadBytes(File()), old) << c.name;
        ::chmod(folder_.c_str(), 0700);
    }
}

// Another game holds the lock (stopped, or hanging): an update does not wait
// for it unless told to, says why, and writes nothing; what a game keeps for
// later meanwhile is read at once, and added for good, once, by the next
// update that gets the lock.
TEST_F(RecordsFile, AHeldLockCostsNothing) {
    // The first update creates records.lock as well as the records.
    ASSERT_TRUE(AddDeal());
    // Locking the lock file directly stands in for another game that holds it.
    const int held = ::open((folder_ / "records.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const std::string before = ReadBytes(File());

    std::string reason;
    // Without a wait, the update fails at once and gives RecordsLockHeld as its reason. With a
    // wait of 50 ms it fails too.
    EXPECT_FALSE(UpdateRecords(
        folder_, [](Records& records) { records.Size(3, 3).dealt += 1; }, reason));
    EXPECT_EQ(reason, RecordsLockHeld);
    EXPECT_FALSE(UpdateRecords(
        folder_, [](Records& records) { records.Size(3, 3).dealt += 1; }, reason, std::chrono::milliseconds(50)));
    // Neither failed update changed the file.
    EXPECT_EQ(ReadBytes(File()), before);

    RecordsDelta delta;
    delta.Deal(3, 3);
    delta.finishes.push_back({3, 3, true, false, 4321, 7});
    delta.folderGame = FolderGame{"5-6", 99, 4321, 7, false, true, 0};
    // Keeping for later succeeds while the lock is held and leaves the records file unchanged. Yet
    // the read just below reports a count of 2, the 1 in the file plus the kept deal, so reading
    // adds what was kept.
    ASSERT_TRUE(KeepRecordsForLater(folder_, delta, reason)) << reason;
    EXPECT_EQ(ReadBytes(File()), before);
    Records records;
    ASSERT_EQ(ReadRecords(folder_, records), RecordsState::Read);
    EXPECT_EQ(records.Size(3, 3).dealt, 2u);
    EXPECT_EQ(records.Size(3, 3).unhelped, (FinishRecord{1, 0, 4321, 7}));
    ASSERT_TRUE(records.GameIn("5-6"));
    EXPECT_EQ(records.GameIn("5-6")->elapsedMs, 4321u);

    ::close(held);
    // Once the lock is released, the next update folds in the kept records, and the listing after
    // it shows that nothing kept for later is left in the folder.
    ASSERT_TRUE(AddDeal());
    ASSERT_TRUE(AddDeal());
    EXPECT_EQ(Dealt(), 4u);  // 1 + 1 kept + 2, the kept one counted once
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"records", "records.lock"}));
}

// Games in several folders finish at once, each willing to wait for the
// lock: each adds its own under the lock, to what the others wrote, and none
// is lost.
TEST_F(RecordsFile, GamesWritingAtOnceAllCount) {
    // Six processes make 15 updates each, and each update may wait up to 30 seconds for the lock.
    constexpr int Processes = 6;
    constexpr int Writes = 15;
    std::vector<pid_t> children;
    for (int process = 0; process < Processes; ++process) {
        // Flushing before fork keeps buffered output from being written twice, once by each
        // process.
        std::fflush(nullptr);
        const pid_t child = ::fork();
        // Each child exits with its number of failed updates, so exit code 0 means that all of
        // them were written. _exit skips the handlers registered with atexit in the child.
        if (child == 0) {
            int failed = 0;
            for (int write = 0; write < Writes; ++write) {
                std::string failure;
                const bool written = UpdateRecords(
                    folder_,
                    [&](Records& records) {
                        RecordsDelta delta;
                        delta.Deal(3, 3);
                        // The even writes 0, 2, …, 14 are perfect, which is 8, or (15 + 1) / 2,
                        // per process. The time 1000 + process makes 1000, from process 0, the
                        // best.
                        delta.finishes.push_back({3, 3, write % 2 == 0, false, 1000u + process, 9});
                        // Each process writes its own folder, and its later writes replace the
                        // entry, so six games remain.
                        delta.folderGame = FolderGame{"1-" + std::to_string(process), 0, 0, 0, false, false, 0};
                        ApplyDelta(delta, records);
                    },
                    failure, std::chrono::seconds(30));
                failed += written ? 0 : 1;
            }
            ::_exit(failed);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
    }
    Records records;
    ASSERT_EQ(ReadRecords(folder_, records), RecordsState::Read);
    const SizeRecord& size = records.Size(3, 3);
    // 6 × 15 = 90 deals and 90 finishes: none lost.
    EXPECT_EQ(size.dealt, static_cast<std::uint32_t>(Processes * Writes));
    EXPECT_EQ(size.unhelped.Finished(), static_cast<std::uint32_t>(Processes * Writes));
    EXPECT_EQ(size.unhelped.perfect, static_cast<std::uint32_t>(Processes * ((Writes + 1) / 2)));
    EXPECT_EQ(size.unhelped.bestMs, 1000u);
    EXPECT_EQ(records.games.size(), static_cast<std::size_t>(Processes));
}

}  // namespace
}  // namespace flumox
