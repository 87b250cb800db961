// The save file against what the file system can hold in its place: links,
// permission bits, read-only folders, special files, huge files, leftovers.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <iterator>
#include <map>
#include <set>
#include <optional>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "store/replace_file.h"
#include "store/save_file.h"
#include "store/save_text.h"
#include "store/tests/save_test_support.h"
#include "testing/skip.h"

namespace flumox {
namespace {

// What the window hands the save at start-up: no list chosen yet, the window
// at the platform's default place, CellSize 20, an untouched game.
SaveValues StartingValues() {
    GameState game;
    game.CellSize = 20;
    SaveValues values = SaveValuesOf(game);
    values.leftTwips = 111;
    values.topTwips = 222;
    return values;
}

// A file that is not read gives nothing to apply: the window deals the default game.
void ExpectNothingRead(const SavedGame& saved) {
    EXPECT_FALSE(saved.complete);
    for (const auto& choice : saved.choices) EXPECT_FALSE(choice);
    EXPECT_FALSE(saved.leftTwips);
    EXPECT_FALSE(saved.cellSize);
}

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;
constexpr int SkipCode = 77;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Runs `body` in a child process as the player: as nobody when the tests run
// as root (whom permission bits do not stop), else as the user running them.
// Returns the child's exit code; SkipCode when it cannot become the player.
int AsPlayer(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            ::_exit(SkipCode);
        ::umask(022);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The files a test leaves and finds, by path relative to its folder.
enum class Kind { File, Link, Directory, Fifo };

struct Entry {
    std::string name;
    Kind kind;
    std::string text;  // a file's bytes (NewSave: the save's) or a link's target
    mode_t mode;       // not for links

    bool operator==(const Entry&) const = default;
};

constexpr const char* NewSave = "<the new save>";
const std::string OldSave = "the old save\r\n";

std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << e.name << " kind " << static_cast<int>(e.kind) << " mode " << std::oct << e.mode << std::dec << " \""
              << e.text.substr(0, 40) << '"';
}

class SaveFolder : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("flumox_fs_") + std::to_string(::getpid()) + "_" + test->name();
        std::replace(name.begin(), name.end(), '/', '_');
        root_ = fs::temp_directory_path() / name;
        fs::remove_all(root_);
        fs::create_directories(root_);
        folder_ = root_ / "folder";
        fs::create_directory(folder_);
    }
    void TearDown() override {
        // A read-only folder can hold nothing that could be removed.
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root_, ignored))
            if (entry.is_directory(ignored))
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root_, ignored);
    }

    fs::path SavePath() const { return folder_ / SaveFileName; }

    void Make(const std::vector<Entry>& entries, mode_t folderMode) {
        for (const Entry& e : entries) {
            const fs::path path = folder_ / e.name;
            switch (e.kind) {
                case Kind::File: WriteBytes(path, e.text); break;
                case Kind::Link: fs::create_symlink(e.text, path); break;
                case Kind::Directory: fs::create_directory(path); break;
                case Kind::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
            }
            if (e.kind != Kind::Link) ::chmod(path.c_str(), e.mode);
            // The player owns the folder and everything in it.
            if (::geteuid() == 0) ::lchown(path.c_str(), Nobody, Nobody);
        }
        if (::geteuid() == 0) ::chown(folder_.c_str(), Nobody, Nobody);
        ::chmod(folder_.c_str(), folderMode);
    }

    std::vector<Entry> Found() const {
        std::vector<Entry> found;
        for (const auto& item : fs::recursive_directory_iterator(folder_)) {
            struct stat status {};
            ::lstat(item.path().c_str(), &status);
            Entry e{item.path().lexically_relative(folder_).string(), Kind::File, "", status.st_mode & 07777};
            if (S_ISLNK(status.st_mode)) e = {e.name, Kind::Link, fs::read_symlink(item.path()).string(), 0};
            else if (S_ISDIR(status.st_mode)) e.kind = Kind::Directory;
            else if (S_ISFIFO(status.st_mode)) e.kind = Kind::Fifo;
            else e.text = ReadBytes(item.path());
            found.push_back(e);
        }
        std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
        return found;
    }

    fs::path root_;
    fs::path folder_;
};

struct FileSystemCase {
    const char* name;
    std::vector<Entry> before;  // directories before what they hold; sorted by name
    mode_t folderMode;
    bool saves;
    std::vector<Entry> after;  // NewSave stands for the save's bytes; sorted by name
    const char* reason = "";   // part of the failure's words
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

void PrintTo(const FileSystemCase& c, std::ostream* os) { *os << c.name; }

class FileSystemTest : public SaveFolder, public testing::WithParamInterface<FileSystemCase> {};

// A pipe carries the failure's words out of the player's process.
TEST_P(FileSystemTest, ReplacesOnlyTheContentsOrNothing) {
    const FileSystemCase& c = GetParam();
    Make(c.before, c.folderMode);
    const std::string save = FormatSave(StartingValues());
    int words[2];
    ASSERT_EQ(::pipe(words), 0);
    const bool readOnlyFolder = (c.folderMode & S_IWUSR) == 0;
    const int code = AsPlayer([&] {
        ::close(words[0]);
        if (readOnlyFolder && ::access(folder_.c_str(), W_OK) == 0) return SkipCode;  // bits do not bind us
        if (c.fileSizeLimit != RLIM_INFINITY) {
            ::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
            const rlimit limit{c.fileSizeLimit, c.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::string failure;
        const bool saved = ReplaceFileContents(SavePath(), save, failure);
        (void)::write(words[1], failure.data(), failure.size());
        return saved ? 0 : 1;
    });
    ::close(words[1]);
    std::string failure;
    char chunk[256];
    for (ssize_t got; (got = ::read(words[0], chunk, sizeof chunk)) > 0;)
        failure.append(chunk, static_cast<std::size_t>(got));
    ::close(words[0]);
    if (code == SkipCode) FLUMOX_SKIP("cannot run as a user whom permission bits bind");

    EXPECT_EQ(code, c.saves ? 0 : 1) << failure;
    EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
    std::vector<Entry> expected = c.after;
    for (Entry& e : expected)
        if (e.text == NewSave) e.text = save;
    EXPECT_EQ(Found(), expected);
}

const Entry SavesDir{"saves", Kind::Directory, "", 0755};
const Entry LinkToGame{"Flumox.dat", Kind::Link, "saves/game", 0};

INSTANTIATE_TEST_SUITE_P(
    Files, FileSystemTest,
    testing::Values(
        FileSystemCase{"SymlinkTargetGetsTheSaveLinkStays",
                       {SavesDir, {"saves/game", Kind::File, OldSave, 0644}, LinkToGame},
                       0755,
                       true,
                       {LinkToGame, SavesDir, {"saves/game", Kind::File, NewSave, 0644}}},
        FileSystemCase{"DanglingSymlinkCreatesItsTarget",
                       {SavesDir, LinkToGame},
                       0755,
                       true,
                       {LinkToGame, SavesDir, {"saves/game", Kind::File, NewSave, 0644}}},
        FileSystemCase{"DanglingSymlinkIntoNoFolderFails",
                       {LinkToGame},
                       0755,
                       false,
                       {LinkToGame},
                       "cannot create a file beside it"},
        FileSystemCase{"SymlinkToADeviceIsNotReplaced",
                       {{"Flumox.dat", Kind::Link, "/dev/null", 0}},
                       0755,
                       false,
                       {{"Flumox.dat", Kind::Link, "/dev/null", 0}},
                       "a device, not a regular file"},
        FileSystemCase{"Mode0600Kept",
                       {{"Flumox.dat", Kind::File, OldSave, 0600}},
                       0755,
                       true,
                       {{"Flumox.dat", Kind::File, NewSave, 0600}}},
        FileSystemCase{"Mode0444NotReplaced",
                       {{"Flumox.dat", Kind::File, OldSave, 0444}},
                       0755,
                       false,
                       {{"Flumox.dat", Kind::File, OldSave, 0444}},
                       "permission bits (0444)"},
        FileSystemCase{"ReadOnlyFolderWritableFileWrittenInPlace",
                       {{"Flumox.dat", Kind::File, OldSave, 0640}},
                       0555,
                       true,
                       {{"Flumox.dat", Kind::File, NewSave, 0640}}},
        FileSystemCase{"ReadOnlyFolderWithoutFileFails", {}, 0555, false, {}, "cannot create a file beside it"},
        FileSystemCase{"DirectoryNeverReplaced",
                       {{"Flumox.dat", Kind::Directory, "", 0755}, {"Flumox.dat/kept", Kind::File, OldSave, 0644}},
                       0755,
                       false,
                       {{"Flumox.dat", Kind::Directory, "", 0755}, {"Flumox.dat/kept", Kind::File, OldSave, 0644}},
                       "a directory, not a regular file"},
        FileSystemCase{"FifoNeverOpenedNorReplaced",
                       {{"Flumox.dat", Kind::Fifo, "", 0644}},
                       0755,
                       false,
                       {{"Flumox.dat", Kind::Fifo, "", 0644}},
                       "a FIFO, not a regular file"},
        FileSystemCase{"FileSizeLimitMidWriteKeepsOldFileAndLeavesNoFreshFile",
                       {{"Flumox.dat", Kind::File, OldSave, 0644}},
                       0755,
                       false,
                       {{"Flumox.dat", Kind::File, OldSave, 0644}},
                       "cannot write",
                       300}),
    [](const auto& info) { return std::string(info.param.name); });

// Peak resident memory of this process, in kB, from a fresh start where the
// kernel allows resetting it.
long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

constexpr long MemoryBoundKb = 16 * 1024;

std::vector<std::string> ValidHead() { return {" 2 ", " 3 ", " 4 ", " 1200 ", " 900 ", " 5 ", " 30 "}; }

class ReadingTest : public SaveFolder {};

TEST_F(ReadingTest, SpecialFilesAreNeverReadAndGiveTheDefaultGame) {
    ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);  // no writer: a blocking read waits forever
    fs::create_symlink("/dev/zero", folder_ / "zero");         // would never end
    fs::create_directory(folder_ / "directory");
    for (const char* name : {"fifo", "zero", "directory"}) {
        RestoreOutcome found = RestoreOutcome::Restored;
        const SavedGame saved = RestoreGame(folder_ / name, &found);
        EXPECT_EQ(found, RestoreOutcome::NotRegular) << name;
        ExpectNothingRead(saved);
    }
}

TEST_F(ReadingTest, HugeFileWithoutLineEndReadsInBoundedMemory) {
    // A valid start, a board row, then 200 MB of zero bytes (a sparse file) with no CR.
    const fs::path file = SavePath();
    WriteBytes(file, JoinCrLf(ValidHead()) + std::string(16, 'a'));
    ASSERT_EQ(::truncate(file.c_str(), 200L << 20), 0);

    ResetPeakResident();
    const long before = PeakResidentKb();
    RestoreOutcome found = RestoreOutcome::Restored;
    const SavedGame saved = RestoreGame(file, &found);
    EXPECT_EQ(found, RestoreOutcome::Damaged);
    EXPECT_LT(PeakResidentKb() - before, MemoryBoundKb);
    EXPECT_FALSE(saved.complete);
    EXPECT_EQ(saved.cellSize, 30);  // line 7 was read before the failure
    EXPECT_FALSE(saved.board);
}

// Bytes made up as they are read: a text, a character repeated many times, a text.
class Generated : public std::streambuf {
public:
    Generated(std::string head, char repeated, std::size_t count, std::string tail)
        : head_(std::move(head)), repeated_(repeated), count_(count), tail_(std::move(tail)) {}

protected:
    int_type underflow() override {
        chunk_.clear();
        if (part_ == 0) chunk_ = head_;
        if (part_ == 1) {
            const std::size_t size = std::min<std::size_t>(count_, 1 << 16);
            chunk_.assign(size, repeated_);
            count_ -= size;
        }
        if (part_ == 2) chunk_ = tail_;
        if (part_ != 1 || count_ == 0) ++part_;
        if (part_ > 3) return traits_type::eof();
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        return chunk_.empty() ? underflow() : traits_type::to_int_type(chunk_[0]);
    }

private:
    std::string head_;
    char repeated_;
    std::size_t count_;
    std::string tail_;
    std::string chunk_;
    int part_ = 0;
};

// Long lines read exactly as short ones do: only the first digit of a fraction
// and whether a non-zero digit follows it count, and a row's 16 characters.
TEST(LongLines, ReadInBoundedMemoryWithTheSameResult) {
    const auto rest = [](int fromLine) {
        auto lines = ValidHead();
        for (int i = 0; i < 32; ++i) lines.push_back(std::string(16, i < 16 ? 'P' : 'a'));
        return JoinCrLf(std::vector<std::string>(lines.begin() + fromLine, lines.end()));
    };
    struct LongCase {
        std::string head;
        char repeated;
        std::string tail;
        bool restored;
        int style;
    };
    const std::size_t Long = 50u << 20;
    for (const LongCase& c : {LongCase{" 2.5", '0', "\r\n", true, 2}, LongCase{" 1.5", '0', "1 \r\n", true, 2},
                              LongCase{" 0000", '0', "3\r\n", true, 3}, LongCase{"  ", ' ', "1.49\r\n", true, 1},
                              LongCase{" 1", '9', "\r\n", false, 0}, LongCase{" 1", '\n', "\r\n", false, 0}}) {
        ResetPeakResident();
        const long before = PeakResidentKb();
        Generated bytes(c.head, c.repeated, Long, c.tail + rest(1));
        std::istream in(&bytes);
        const SavedGame saved = ReadSave(in);
        EXPECT_EQ(saved.complete, c.restored) << c.head << c.repeated;
        // A failed read leaves the style to the fallback, "A".
        EXPECT_EQ(saved.complete ? saved.Choice(ChoiceList::Type).value_or(-1) : 0, c.style) << c.head << c.repeated;
        EXPECT_LT(PeakResidentKb() - before, MemoryBoundKb) << c.head << c.repeated;
    }
}

class KeepingTest : public SaveFolder {};

pid_t DeadProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Fresh files of earlier runs that died are cleared; nothing else of a like name.
TEST_F(KeepingTest, SaveClearsLeftoversOfDeadRunsOnly) {
    const std::string dead = std::to_string(DeadProcess());
    const std::string alive = std::to_string(::getppid());
    const std::string own = std::to_string(::getpid());
    WriteBytes(root_ / "outside", "outside");
    const std::set<std::string> cleared{
        "Flumox.dat." + dead + "-0.tmp", "Flumox.dat." + own + "-7.tmp", "Flumox.dat." + dead + "-7fffffffffffffff.tmp",
        "Flumox.dat." + dead + "-8000000000000000.tmp", "Flumox.dat." + dead + "-ffffffffffffffff.tmp"};
    const std::set<std::string> kept{"Flumox.dat." + alive + "-0.tmp",
                                     "Flumox.dat.x-0.tmp",
                                     "Flumox.dat." + dead + "-0.tmp.bak",
                                     "Other.dat." + dead + "-0.tmp",
                                     "Flumox.dat." + dead + "-1.tmp",
                                     "Flumox.dat." + dead + "-2.tmp",
                                     "Flumox.dat." + dead + "-10000000000000000.tmp"};
    for (const auto& name : cleared) WriteBytes(folder_ / name, "left");
    for (const auto& name : kept) WriteBytes(folder_ / name, "kept");
    fs::remove(folder_ / ("Flumox.dat." + dead + "-1.tmp"));
    fs::create_directory(folder_ / ("Flumox.dat." + dead + "-1.tmp"));
    fs::remove(folder_ / ("Flumox.dat." + dead + "-2.tmp"));
    fs::create_symlink(root_ / "outside", folder_ / ("Flumox.dat." + dead + "-2.tmp"));

    ASSERT_TRUE(SaveGame(StartingValues(), SavePath()));
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_)) found.insert(entry.path().filename().string());
    std::set<std::string> expected = kept;
    expected.insert(SaveFileName);
    EXPECT_EQ(found, expected);
    EXPECT_EQ(ReadBytes(root_ / "outside"), "outside");
}

TEST_F(KeepingTest, UnreadableSaveIsMovedAsideOnceBeforeTheFirstSave) {
    const std::string damaged = "1\n2\n3\n";  // bare LF line ends
    WriteBytes(SavePath(), damaged);
    WriteBytes(folder_ / "Flumox.dat.unreadable", "an older one");
    RestoreOutcome found = RestoreOutcome::Restored;
    RestoreGame(SavePath(), &found);
    ASSERT_EQ(found, RestoreOutcome::Damaged);
    const SaveValues start = StartingValues();

    testing::internal::CaptureStderr();
    EXPECT_TRUE(SaveGame(start, SavePath(), found));
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, "Flumox: the save file " + SavePath().string() + " could not be read; it is kept as " +
                        SavePath().string() + ".unreadable\n");
    EXPECT_EQ(ReadBytes(folder_ / "Flumox.dat.unreadable"), damaged);
    EXPECT_EQ(ReadBytes(SavePath()), FormatSave(start));

    testing::internal::CaptureStderr();
    EXPECT_TRUE(SaveGame(start, SavePath(), found));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(ReadBytes(folder_ / "Flumox.dat.unreadable"), damaged);
}

// What the save could not replace anyway is neither moved nor touched.
TEST_F(KeepingTest, FilesTheSaveLeavesAloneAreNotMovedAside) {
    ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    WriteBytes(folder_ / "readonly", "1e3\r\n");
    fs::permissions(folder_ / "readonly", fs::perms(0444));
    const std::pair<const char*, RestoreOutcome> cases[] = {
        {"fifo", RestoreOutcome::NotRegular}, {"readonly", RestoreOutcome::Damaged}};
    for (const auto& [name, outcome] : cases) {
        RestoreOutcome found = RestoreOutcome::Restored;
        RestoreGame(folder_ / name, &found);
        EXPECT_EQ(found, outcome) << name;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(SaveGame(StartingValues(), folder_ / name, found)) << name;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be saved"), std::string::npos);
        EXPECT_FALSE(fs::exists(folder_ / (std::string(name) + ".unreadable"))) << name;
    }
    EXPECT_EQ(ReadBytes(folder_ / "readonly"), "1e3\r\n");
}

// A save the player may write but not read is kept aside, then saved afresh.
TEST_F(KeepingTest, SaveWithoutReadPermissionIsMovedAside) {
    WriteBytes(SavePath(), OldSave);
    Make({}, 0755);
    ::chmod(SavePath().c_str(), 0200);
    if (::geteuid() == 0) ::chown(SavePath().c_str(), Nobody, Nobody);
    const int code = AsPlayer([&] {
        RestoreOutcome found = RestoreOutcome::Restored;
        RestoreGame(SavePath(), &found);
        if (::access(SavePath().c_str(), R_OK) == 0) return SkipCode;  // bits do not bind us
        if (found != RestoreOutcome::CannotOpen) return 2;
        return SaveGame(StartingValues(), SavePath(), found) ? 0 : 3;
    });
    if (code == SkipCode) FLUMOX_SKIP("cannot run as a user whom permission bits bind");
    ASSERT_EQ(code, 0);
    ::chmod((folder_ / "Flumox.dat.unreadable").c_str(), 0600);
    EXPECT_EQ(ReadBytes(folder_ / "Flumox.dat.unreadable"), OldSave);
    EXPECT_TRUE(fs::is_regular_file(SavePath()));
}

// Lets this process open only `spare` more descriptors until it goes (or
// Lift), as a low `ulimit -n` or a process that holds many files would.
class FewDescriptors {
public:
    explicit FewDescriptors(int spare) {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        rlimit few = saved_;
        few.rlim_cur = static_cast<rlim_t>(lowestFree + spare);
        ::setrlimit(RLIMIT_NOFILE, &few);
    }
    ~FewDescriptors() { Lift(); }
    FewDescriptors(const FewDescriptors&) = delete;
    FewDescriptors& operator=(const FewDescriptors&) = delete;
    void Lift() { ::setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

// A fault outside the file is no verdict on it: the file is left as it is,
// neither moved aside nor replaced, during play or at the close, until the
// player's word (Try Again) keeps it aside and saves.
struct PassingFaultCase {
    const char* name;
    int spareDescriptors;         // -1: no limit
    bool linkToUnreadableMemory;  // a regular file whose read fails with EIO
    bool faultPasses;             // lifted while the game still tries
    const char* said;             // in the reason, while the fault stays
};

void PrintTo(const PassingFaultCase& c, std::ostream* os) { *os << c.name; }

class PassingFaultTest : public SaveFolder, public testing::WithParamInterface<PassingFaultCase> {
protected:
    // A fault that stays is waited out quickly; one that passes has the
    // game's own pauses to pass in.
    void SetUp() override {
        SaveFolder::SetUp();
        if (!GetParam().faultPasses) ScaleReadRetryPauses(0.05);
    }
    void TearDown() override {
        ScaleReadRetryPauses(1.0);
        SaveFolder::TearDown();
    }
};

TEST_P(PassingFaultTest, LeavesTheSaveAsItIsUntilThePlayersWord) {
    const PassingFaultCase& c = GetParam();
    const std::string valid = JoinCrLf(ValidLines());
    if (c.linkToUnreadableMemory) fs::create_symlink("/proc/self/mem", SavePath());
    else WriteBytes(SavePath(), valid);
    if (c.spareDescriptors >= 0) {
        // A sanitizer's runtime checks a stream's type the first time through
        // a pipe of its own: read once while there are descriptors to spare.
        RestoreOutcome untouched = RestoreOutcome::Missing;
        RestoreGame(SavePath(), &untouched);
    }
    const std::vector<Entry> before = Found();

    RestoreOutcome found = RestoreOutcome::Missing;
    SavedGame saved;
    testing::internal::CaptureStderr();
    {
        // The thread is made before the limit: a sanitizer's runtime opens
        // files for a new thread.
        std::optional<FewDescriptors> few;
        std::atomic<bool> limited = false;
        std::thread lifter;
        if (c.faultPasses)
            lifter = std::thread([&] {
                while (!limited) std::this_thread::yield();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                few->Lift();
            });
        if (c.spareDescriptors >= 0) few.emplace(c.spareDescriptors);
        limited = true;
        saved = RestoreGame(SavePath(), &found);
        if (lifter.joinable()) lifter.join();
    }
    const std::string told = testing::internal::GetCapturedStderr();
    if (c.faultPasses) {
        EXPECT_EQ(found, RestoreOutcome::Restored);
        EXPECT_TRUE(saved.complete);
        EXPECT_EQ(told, "");
        return;
    }
    EXPECT_EQ(found, RestoreOutcome::Unavailable);
    ExpectNothingRead(saved);
    EXPECT_NE(told.find("could not be read ("), std::string::npos) << told;
    EXPECT_NE(told.find(c.said), std::string::npos) << told;
    EXPECT_NE(told.find("it is left as it is"), std::string::npos) << told;

    // The close, with the fault still there (or passed by now): refused, with the reason.
    std::string reason;
    testing::internal::CaptureStderr();
    {
        std::optional<FewDescriptors> few;
        if (c.spareDescriptors >= 0) few.emplace(c.spareDescriptors);
        EXPECT_FALSE(SaveGame(StartingValues(), SavePath(), found, &reason));
    }
    testing::internal::GetCapturedStderr();
    EXPECT_NE(reason.find(c.said), std::string::npos) << reason;
    EXPECT_NE(reason.find("so it is left as it is; Try Again keeps it as Flumox.dat.unreadable"), std::string::npos)
        << reason;
    EXPECT_EQ(Found(), before);
    EXPECT_EQ(found, RestoreOutcome::Unavailable);

    // Try Again: kept aside whole, and the game saved.
    ReplaceOnThePlayersWord(found);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(SaveGame(StartingValues(), SavePath(), found));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadBytes(SavePath()), FormatSave(StartingValues()));
    if (c.linkToUnreadableMemory) EXPECT_EQ(fs::read_symlink(folder_ / "Flumox.dat.unreadable"), "/proc/self/mem");
    else EXPECT_EQ(ReadBytes(folder_ / "Flumox.dat.unreadable"), valid);
}

INSTANTIATE_TEST_SUITE_P(Faults, PassingFaultTest,
                         testing::Values(PassingFaultCase{"TooManyOpenFiles", 0, false, false, "Too many open files"},
                                         PassingFaultCase{"InputOutputError", -1, true, false, "Input/output error"},
                                         PassingFaultCase{"AFaultThatPassesWhileTried", 0, false, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace flumox
