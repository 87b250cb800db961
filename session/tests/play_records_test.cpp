// The clock and the move count of each game, and what they leave in the
// records: running only while the window is shown, stopped by the result,
// following undo back to an earlier game, and going on after a restart for
// the same game in the same folder only.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <tuple>
#include <vector>

#include "game/board_view.h"
#include "game/generator.h"
#include "game/random_source.h"
#include "session/play_records.h"

namespace flumox {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// A game of the given size, dealt from a seed: the same seed, the same game.
GameState Dealt(std::uint64_t seed, std::uint8_t width = 3, std::uint8_t height = 3) {
    GameState game;
    game.AreaWidth = width;
    game.AreaHeight = height;
    EngineRandomSource random(seed);
    NullBoardView view;
    NewGame(game, random, view);
    return game;
}

GameState Finished(GameState game, std::int16_t result = ResultPerfect) {
    game.Remain = result;
    return game;
}

class PlayRecordsTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("flumox-play-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A run of the game: its own clock, the test's records folder.
    std::unique_ptr<PlayRecords> Run() {
        auto run = std::make_unique<PlayRecords>([this] { return now_; });
        run->SetFolder(folder_);
        return run;
    }

    Records OnDisk() const {
        Records records;
        ReadRecords(folder_, records);
        return records;
    }

    static SaveValues Saved(const GameState& game) { return SaveValuesOf(game); }

    void Wait(int ms) { now_ += milliseconds(ms); }

    fs::path folder_;
    milliseconds now_{1000000};
};

TEST_F(PlayRecordsTest, TheClockRunsOnlyWhileShownAndStopsAtTheResult) {
    auto run = Run();
    const GameState game = Dealt(1);
    run->Restored(game, false, "1-1");
    Wait(5000);  // not shown yet: start-up
    run->SetShown(true);
    Wait(3000);
    run->SetShown(false);  // minimised
    Wait(60000);
    EXPECT_EQ(run->Elapsed(), milliseconds(3000));
    run->SetShown(true);
    Wait(1000);
    run->Moved(game);
    run->Moved(game);
    run->Ended(Finished(game), false);
    Wait(9000);
    run->Moved(game);  // played on after the result: no longer counted
    EXPECT_EQ(run->Elapsed(), milliseconds(4000));
    EXPECT_EQ(run->Moves(), 2u);
    EXPECT_TRUE(run->Finished());
    run->Ended(Finished(game, ResultClear), false);  // finished again: counted once

    std::string failure;
    ASSERT_TRUE(run->Write(Saved(Finished(game)), false, failure)) << failure;
    const Records records = OnDisk();
    const SizeRecord& size = records.Size(3, 3);
    EXPECT_EQ(size.dealt, 1u);  // the default game of this start
    EXPECT_EQ(size.unhelped, (FinishRecord{1, 0, 4000, 2}));
    EXPECT_EQ(size.helped, FinishRecord{});
}

TEST_F(PlayRecordsTest, EachGameKeepsItsOwnThroughUndo) {
    auto run = Run();
    const GameState first = Dealt(1), second = Dealt(2, 5, 4);
    run->Restored(first, false, "1-1");
    run->SetShown(true);
    Wait(2000);
    run->Moved(first);
    run->Dealt(second);
    Wait(500);
    EXPECT_EQ(run->Elapsed(), milliseconds(500));
    EXPECT_EQ(run->Moves(), 0u);
    run->Follow(first);  // the new game undone
    Wait(1000);
    EXPECT_EQ(run->Elapsed(), milliseconds(3000));
    EXPECT_EQ(run->Moves(), 1u);
    run->Follow(second);  // and done again
    EXPECT_EQ(run->Elapsed(), milliseconds(500));
    run->Ended(Finished(second, ResultClear), true);

    std::string failure;
    ASSERT_TRUE(run->Write(std::nullopt, false, failure)) << failure;
    const Records records = OnDisk();
    EXPECT_EQ(records.Size(3, 3).dealt, 1u);
    EXPECT_EQ(records.Size(5, 4).dealt, 1u);
    EXPECT_EQ(records.Size(5, 4).helped, (FinishRecord{0, 1, 500, 0}));
    EXPECT_TRUE(records.games.empty()) << "no save on disk: no clock kept";
}

// A run writes its game's clock beside the save; the next start in the same
// folder with the same save goes on from there, and any other start does not.
TEST_F(PlayRecordsTest, ARestartGoesOnOnlyForTheSameGameInTheSameFolder) {
    const GameState game = Dealt(1);
    GameState played = game;  // the same deal, a tile moved
    CellCode* tile = nullptr;
    CellCode* blank = nullptr;
    for (auto& row : played.Board)
        for (CellCode& cell : row) {
            if (!tile && IsTile(cell) && cell != 0) tile = &cell;
            if (!blank && cell == CellBlank) blank = &cell;
        }
    ASSERT_TRUE(tile && blank);
    std::swap(*tile, *blank);
    {
        auto run = Run();
        run->Restored(game, false, "1-1");
        run->SetShown(true);
        Wait(7000);
        run->Moved(played);
        run->Moved(played);
        std::string failure;
        ASSERT_TRUE(run->Write(Saved(played), true, failure)) << failure;
    }
    const struct {
        const char* name;
        GameState restored;
        bool saved;
        std::string folder;
        milliseconds elapsed;
        std::uint32_t moves;
        bool helped;
    } cases[] = {
        {"the same game, the same folder", played, true, "1-1", milliseconds(7000), 2, true},
        {"the game as first dealt", game, true, "1-1", milliseconds(0), 0, false},
        {"another folder", played, true, "1-2", milliseconds(0), 0, false},
        {"the default game", played, false, "1-1", milliseconds(0), 0, false},
    };
    for (const auto& c : cases) {
        auto run = Run();
        run->Restored(c.restored, c.saved, c.folder);
        run->SetShown(true);
        EXPECT_EQ(run->Elapsed(), c.elapsed) << c.name;
        EXPECT_EQ(run->Moves(), c.moves) << c.name;
        EXPECT_EQ(run->ResumedWithHelp(), c.helped) << c.name;
    }

    // Going on, the clock and the moves add up; the deal was counted once.
    auto run = Run();
    run->Restored(played, true, "1-1");
    run->SetShown(true);
    Wait(1000);
    run->Moved(played);
    run->Ended(Finished(played), false);
    std::string failure;
    ASSERT_TRUE(run->Write(Saved(Finished(played)), false, failure)) << failure;
    const Records records = OnDisk();
    EXPECT_EQ(records.Size(3, 3).dealt, 1u);
    EXPECT_EQ(records.Size(3, 3).helped, (FinishRecord{1, 0, 8000, 3})) << "help kept with the clock";
    ASSERT_TRUE(records.GameIn("1-1"));
    EXPECT_TRUE(records.GameIn("1-1")->finished);
}

// Nothing is read until something needs it: a start reads no records. The
// clock kept for the game appears only after the start, and is still found.
TEST_F(PlayRecordsTest, RecordsAreReadOnlyWhenNeeded) {
    const GameState game = Dealt(1);
    auto run = Run();
    run->Restored(game, true, "1-1");
    run->SetShown(true);
    Wait(1000);
    run->Moved(game);
    std::string failure;
    ASSERT_TRUE(UpdateRecords(
        folder_,
        [&](Records& records) {
            RecordsDelta kept;
            kept.folderGame = FolderGame{"1-1", GameFingerprint(Saved(game)), 2000, 5, false, false, 0};
            ApplyDelta(kept, records);
        },
        failure))
        << failure;
    EXPECT_EQ(run->Moves(), 6u);
    EXPECT_EQ(run->Elapsed(), milliseconds(3000));
}

// A write that fails keeps what it had to write for the next one.
TEST_F(PlayRecordsTest, AFailedWriteIsTriedAgain) {
    auto run = Run();
    const GameState game = Dealt(1);
    run->Restored(game, false, "1-1");
    run->Dealt(Dealt(2));
    fs::create_directories(folder_ / RecordsFileName / "in the way");  // a folder where the file goes
    std::string failure;
    EXPECT_FALSE(run->Write(std::nullopt, false, failure));
    fs::remove_all(folder_);
    ASSERT_TRUE(run->Write(std::nullopt, false, failure)) << failure;
    EXPECT_EQ(OnDisk().Size(3, 3).dealt, 2u);
}

// Another game holds the records' lock for as long as this one plays: no
// write waits, the result and the clock wait with the run, and a run that
// ends still holding them keeps them beside the records, so that the next
// start counts the result once and goes on with the clock.
TEST_F(PlayRecordsTest, AHeldLockCostsNeitherTheResultNorTheClock) {
    fs::create_directories(folder_);
    const int held = ::open((folder_ / "records.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const GameState game = Dealt(1);
    {
        auto run = Run();
        run->Restored(game, false, "1-1");
        run->SetShown(true);
        Wait(5000);
        run->Moved(game);
        run->Ended(Finished(game), false);
        std::string failure;
        for (int save = 0; save < 3; ++save) {
            EXPECT_FALSE(run->Write(Saved(Finished(game)), false, failure));
            EXPECT_EQ(failure, RecordsLockHeld);
            EXPECT_TRUE(run->Unwritten());
        }
        ASSERT_TRUE(run->KeepForLater(failure)) << failure;
        EXPECT_FALSE(run->Unwritten());
    }
    auto run = Run();
    run->Restored(Finished(game), true, "1-1");
    run->SetShown(true);
    EXPECT_EQ(run->Elapsed(), milliseconds(5000));
    EXPECT_EQ(run->Moves(), 1u);
    EXPECT_TRUE(run->Finished());
    ::close(held);
    run->Dealt(Dealt(2));
    std::string failure;
    ASSERT_TRUE(run->Write(std::nullopt, false, failure)) << failure;
    const Records records = OnDisk();
    EXPECT_EQ(records.Size(3, 3).dealt, 2u);
    EXPECT_EQ(records.Size(3, 3).unhelped, (FinishRecord{1, 0, 5000, 1}));
}

// What the player is shown: only the sizes with games, by width and then
// height, with what this run has not written yet.
TEST_F(PlayRecordsTest, TheRecordsShownHoldTheSizesWithGamesInOrder) {
    auto run = Run();
    run->Restored(Dealt(1, 4, 2), false, "1-1");
    run->Dealt(Dealt(2, 2, 8));
    run->Dealt(Dealt(3, 4, 2));
    std::string failure;
    ASSERT_TRUE(run->Write(std::nullopt, false, failure)) << failure;
    run->Dealt(Dealt(4, 3, 3));
    const RecordsOnShow shown = run->Shown();
    EXPECT_EQ(shown.state, RecordsState::Read);
    EXPECT_EQ(shown.file, folder_ / RecordsFileName);
    std::vector<std::tuple<int, int, std::uint32_t>> rows;
    for (const RecordsRow& row : shown.rows) rows.emplace_back(row.width, row.height, row.record.dealt);
    const std::vector<std::tuple<int, int, std::uint32_t>> expected{{2, 8, 1}, {3, 3, 1}, {4, 2, 2}};
    EXPECT_EQ(rows, expected);
}

TEST_F(PlayRecordsTest, ClearingKeepsTheGameOnShowCounted) {
    auto run = Run();
    run->Restored(Dealt(1), false, "1-1");
    run->Dealt(Dealt(2, 4, 4));
    std::string failure;
    ASSERT_TRUE(run->Write(std::nullopt, false, failure)) << failure;
    ASSERT_TRUE(run->Clear(failure)) << failure;
    ASSERT_TRUE(run->Write(std::nullopt, false, failure)) << failure;
    const Records records = OnDisk();
    EXPECT_EQ(records.Size(3, 3).dealt, 0u);
    EXPECT_EQ(records.Size(4, 4).dealt, 1u);
}

}  // namespace
}  // namespace flumox
