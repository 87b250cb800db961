/*
 * Checks that SaveGame writes exactly FormatSave's bytes and that RestoreGame reads them back, and
 * that each failed save keeps what was there and adds no file. Every test gets a fresh temporary
 * directory from the fixture. FilesInDirectory is how a test proves that no temporary or
 * half-written file is left beside the save. FileSizeLimit lowers the process's file size limit
 * for one scope, so that a write fails partway through the way it would on a full disk.
 */
#include "store/save_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "game/generator.h"
#include "game/random_source.h"
#include "store/save_text.h"

namespace flumox {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string rather
// than an error.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Each test gets an empty directory of its own, removed afterwards.
class SaveFileTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs of the same test from sharing a directory, and
        // remove_all clears whatever an earlier run that crashed left behind.
        directory_ = fs::temp_directory_path() / ("flumox_store_" + std::to_string(::getpid()) + "_" + test->name());
        fs::remove_all(directory_);
        fs::create_directories(directory_);
    }
    void TearDown() override { fs::remove_all(directory_); }

    fs::path SavePath() const { return directory_ / SaveFileName; }

    // Tests compare this set with just SaveFileName, so any stray temporary file, even a hidden
    // one, makes them fail.
    std::set<std::string> FilesInDirectory() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory_)) names.insert(entry.path().filename().string());
        return names;
    }

    // A game in progress that differs from the defaults everywhere.
    static SaveValues PlayedGame(std::uint64_t seed = 7) {
        // The seed makes NewGame deal the same board on every run; the values set afterwards (area
        // 5 by 2, CellSize 32, choices 4/5/2, position 4500/3000) all differ from StartingGame's,
        // so a field that is not restored shows up.
        GameState game;
        game.AreaWidth = AreaSizeAt(5);
        game.AreaHeight = AreaSizeAt(2);
        EngineRandomSource random(seed);
        NullBoardView view;
        NewGame(game, random, view);
        game.CellSize = 32;
        SaveValues played = SaveValuesOf(game);
        played.choices = {4, 5, 2};
        played.leftTwips = 4500;
        played.topTwips = 3000;
        return played;
    }

    // As the window has it at start-up: the default game, nothing chosen yet.
    static SaveValues StartingGame() {
        SaveValues start;
        start.cellSize = 20;
        start.leftTwips = 111;
        start.topTwips = 222;
        return start;
    }

    fs::path directory_;
};

TEST_F(SaveFileTest, SavedGameComesBackFromTheFile) {
    const SaveValues played = PlayedGame(1);
    ASSERT_TRUE(SaveGame(played, SavePath()));
    EXPECT_EQ(ReadBytes(SavePath()), FormatSave(played));
    EXPECT_EQ(FilesInDirectory(), std::set<std::string>{SaveFileName});

    // Reads back the file just written, in the same process, with no state shared with SaveGame
    // other than the file.
    const SavedGame next = RestoreGame(SavePath());
    ASSERT_TRUE(next.complete);
    // Each list's restored choice must equal the value in that list's slot of the saved choices.
    for (ChoiceList list : ChoiceLists) EXPECT_EQ(next.Choice(list), played.choices[SlotOf(list)]);
    EXPECT_EQ(next.leftTwips, 4500);
    EXPECT_EQ(next.cellSize, 32);
    EXPECT_EQ(next.remain, played.remain);
    EXPECT_EQ(next.board, played.board);
    EXPECT_EQ(next.answer, played.answer);
}

TEST_F(SaveFileTest, SaveReplacesALongerOldFileWhole) {
    // The old file is longer than any save, so matching bytes afterwards prove that no tail of
    // 'Z's survived.
    WriteBytes(SavePath(), std::string(5000, 'Z'));
    const SaveValues played = PlayedGame();
    ASSERT_TRUE(SaveGame(played, SavePath()));
    EXPECT_EQ(ReadBytes(SavePath()), FormatSave(played));
}

TEST_F(SaveFileTest, SavesByPlainNameIntoTheWorkingDirectory) {
    const fs::path previous = fs::current_path();
    fs::current_path(directory_);
    const bool saved = SaveGame(StartingGame(), SaveFileName);
    // The working directory is put back before anything else runs, so later tests and TearDown's
    // removal do not run from inside directory_.
    fs::current_path(previous);
    EXPECT_TRUE(saved);
    EXPECT_EQ(FilesInDirectory(), std::set<std::string>{SaveFileName});
}

// What the window then makes of it (the default game) is the window's part.
TEST_F(SaveFileTest, MissingOrUnreadableFileReadsAsNothing) {
    // A directory under the save's own name must read as nothing, exactly as a missing file does.
    fs::create_directories(directory_ / "directory" / SaveFileName);
    for (const fs::path& file : {SavePath(), directory_ / "directory" / SaveFileName}) {
        const SavedGame saved = RestoreGame(file);
        EXPECT_FALSE(saved.complete);
        EXPECT_FALSE(saved.Choice(ChoiceList::Type));
        EXPECT_FALSE(saved.leftTwips);
        EXPECT_FALSE(saved.cellSize);
    }
}

// Tests run as root, whom permission bits do not stop; these failures hold for
// anyone. Each one keeps what was there and leaves no half-written file behind.
TEST_F(SaveFileTest, FailsWhenTheDirectoryDoesNotExist) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveGame(StartingGame(), directory_ / "gone" / SaveFileName));
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("could not be saved"), std::string::npos);
    // The failure is reported as exactly one line on stderr.
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1);
    EXPECT_TRUE(FilesInDirectory().empty());
}

TEST_F(SaveFileTest, FailsWhenTheTargetCannotBeReplaced) {
    // A non-empty directory sits at the save path; it must survive with its contents, and nothing
    // may be added beside it.
    fs::create_directories(SavePath() / "kept");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveGame(StartingGame(), SavePath()));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be saved"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(SavePath() / "kept"));
    EXPECT_EQ(FilesInDirectory(), std::set<std::string>{SaveFileName});
}

// Lets this process write files of a few bytes only, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // Only the soft limit is lowered, so the destructor may raise it back to its old value.
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(SaveFileTest, FailedWriteKeepsThePreviousSaveByteForByte) {
    ASSERT_TRUE(SaveGame(PlayedGame(1), SavePath()));
    const std::string previous = ReadBytes(SavePath());

    SaveValues later = StartingGame();
    // Choosing a different width makes this save's bytes differ from the previous one, so finding
    // the old bytes afterwards proves the file was not touched.
    later.choices[SlotOf(ChoiceList::Width)] = 6;
    bool saved = true;
    testing::internal::CaptureStderr();
    {
        FileSizeLimit limit(300);  // room for the message, not for the save
        saved = SaveGame(later, SavePath());
    }
    const std::string told = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(saved);
    EXPECT_NE(told.find("could not be saved"), std::string::npos);
    EXPECT_EQ(ReadBytes(SavePath()), previous);
    // No temporary file from the failed write is left behind.
    EXPECT_EQ(FilesInDirectory(), std::set<std::string>{SaveFileName});
}

}  // namespace
}  // namespace flumox
