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

#include "store/save_text.h"
#include "store/tests/save_test_support.h"

namespace flumox {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Each test gets an empty directory of its own, removed afterwards.
class SaveFileTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        directory_ = fs::temp_directory_path() /
                     ("flumox_store_" + std::to_string(::getpid()) + "_" + test->name());
        fs::remove_all(directory_);
        fs::create_directories(directory_);
    }
    void TearDown() override { fs::remove_all(directory_); }

    fs::path SavePath() const { return directory_ / SaveFileName; }

    std::set<std::string> FilesInDirectory() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory_)) names.insert(entry.path().filename().string());
        return names;
    }

    // A game in progress that differs from the defaults everywhere.
    static void PlayedGame(StartingWindow& played) {
        played.window.SelectIndex(ChoiceList::Type, 4);
        played.window.SelectIndex(ChoiceList::Width, 5);
        played.window.SelectIndex(ChoiceList::Height, 2);
        played.window.left = 4500;
        played.window.top = 3000;
        played.game.CellSize = 32;
    }

    fs::path directory_;
};

TEST_F(SaveFileTest, SavedGameComesBackFromTheFile) {
    StartingWindow played(1);
    PlayedGame(played);
    ASSERT_TRUE(SaveGame(played.game, played.window, SavePath()));
    EXPECT_EQ(ReadBytes(SavePath()), FormatSave(played.game, played.window));
    EXPECT_EQ(FilesInDirectory(), std::set<std::string>{SaveFileName});

    StartingWindow next(2);
    RestoreGame(next.game, next.window, SavePath());
    EXPECT_EQ(next.window.selected, played.window.selected);
    EXPECT_EQ(next.window.left, 4500);
    EXPECT_EQ(next.game.CellSize, 32);
    EXPECT_EQ(next.game.Remain, played.game.Remain);
    EXPECT_EQ(next.game.Board, played.game.Board);
    EXPECT_EQ(next.game.Answer, played.game.Answer);
}

TEST_F(SaveFileTest, SaveReplacesALongerOldFileWhole) {
    WriteBytes(SavePath(), std::string(5000, 'Z'));
    StartingWindow played;
    PlayedGame(played);
    ASSERT_TRUE(SaveGame(played.game, played.window, SavePath()));
    EXPECT_EQ(ReadBytes(SavePath()), FormatSave(played.game, played.window));
}

TEST_F(SaveFileTest, SavesByPlainNameIntoTheWorkingDirectory) {
    const fs::path previous = fs::current_path();
    fs::current_path(directory_);
    StartingWindow played;
    const bool saved = SaveGame(played.game, played.window, SaveFileName);
    fs::current_path(previous);
    EXPECT_TRUE(saved);
    EXPECT_EQ(FilesInDirectory(), std::set<std::string>{SaveFileName});
}

TEST_F(SaveFileTest, MissingOrUnreadableFileGivesTheDefaultGame) {
    fs::create_directories(directory_ / "directory" / SaveFileName);
    for (const fs::path& file : {SavePath(), directory_ / "directory" / SaveFileName}) {
        StartingWindow start;
        RestoreGame(start.game, start.window, file);
        ExpectFreshDefaultGame(start.game, start.window);
        EXPECT_EQ(start.window.left, StartingWindow::DefaultLeft);
        EXPECT_EQ(start.game.CellSize, 20);
    }
}

// Tests run as root, whom permission bits do not stop; these failures hold for
// anyone. Each one keeps what was there and leaves no half-written file behind.
TEST_F(SaveFileTest, FailsWhenTheDirectoryDoesNotExist) {
    StartingWindow played;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveGame(played.game, played.window, directory_ / "gone" / SaveFileName));
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("could not be saved"), std::string::npos);
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1);
    EXPECT_TRUE(FilesInDirectory().empty());
}

TEST_F(SaveFileTest, FailsWhenTheTargetCannotBeReplaced) {
    fs::create_directories(SavePath() / "kept");
    StartingWindow played;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveGame(played.game, played.window, SavePath()));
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
    StartingWindow earlier(1);
    PlayedGame(earlier);
    ASSERT_TRUE(SaveGame(earlier.game, earlier.window, SavePath()));
    const std::string previous = ReadBytes(SavePath());

    StartingWindow later(2);
    later.window.SelectIndex(ChoiceList::Width, 6);
    bool saved = true;
    testing::internal::CaptureStderr();
    {
        FileSizeLimit limit(300);  // room for the message, not for the save
        saved = SaveGame(later.game, later.window, SavePath());
    }
    const std::string told = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(saved);
    EXPECT_NE(told.find("could not be saved"), std::string::npos);
    EXPECT_EQ(ReadBytes(SavePath()), previous);
    EXPECT_EQ(FilesInDirectory(), std::set<std::string>{SaveFileName});
}

}  // namespace
}  // namespace flumox
