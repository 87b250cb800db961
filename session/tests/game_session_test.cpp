// The game's lifecycle without a window: start-up's restore, undo through the
// lists, the save during play, and the end, with the decision what a failed
// save leads to.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/board_view.h"
#include "session/game_session.h"
#include "store/save_text.h"
#include "store/tests/save_test_support.h"

namespace flumox {
namespace {

namespace fs = std::filesystem;

class NoWindow final : public ChoiceEffects {
public:
    void ShowChoice(ChoiceList list, int index) override { shown.emplace_back(list, index); }
    void StyleChosen() override {}
    BoardView& DealtOn() override { return view; }
    void GameDealt() override { ++dealt; }

    std::vector<std::pair<ChoiceList, int>> shown;
    int dealt = 0;
    NullBoardView view;
};

// Answers each question with the next answer; may end the game from outside
// while a question is open, as a signal would.
class ScriptedQuestion final : public FailedSaveQuestion {
public:
    ScriptedQuestion(std::vector<SaveFailureChoice> answers, GameSession* endDuringQuestion = nullptr)
        : answers_(std::move(answers)), endDuringQuestion_(endDuringQuestion) {}

    SaveFailureChoice Ask(const fs::path& file, const std::string& reason) override {
        files.push_back(file);
        reasons.push_back(reason);
        if (endDuringQuestion_) endDuringQuestion_->EndFromOutside();
        const SaveFailureChoice answer = answers_.at(asked++);
        return answer;
    }

    int asked = 0;
    std::vector<fs::path> files;
    std::vector<std::string> reasons;

private:
    std::vector<SaveFailureChoice> answers_;
    GameSession* endDuringQuestion_;
};

// A save that fails its first `failures` calls, then writes for real.
struct FlakySave {
    int failures = 0;
    int calls = 0;
    SaveFunction Function() {
        return [this](const SaveValues& values, const fs::path& file, RestoreOutcome& found, std::string* failure) {
            if (calls++ < failures) {
                *failure = "the disk is on fire";
                return false;
            }
            return SaveGame(values, file, found, failure);
        };
    }
};

// Each test in a scratch folder of its own, with a session started there.
class GameSessionTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        folder_ = fs::temp_directory_path() / ("flumox-session-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fs::current_path(folder_);
        session.Record().SetFolder(folder_ / "state");
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }

    static bool Saved() { return fs::exists(SaveFileName); }
    Records OnDisk() const {
        Records records;
        ReadRecords(folder_ / "state", records);
        return records;
    }

    NoWindow window;
    GameSession session{window};

private:
    fs::path previous_;
    fs::path folder_;
};

TEST_F(GameSessionTest, RestoreBringsBackTheSaveAndLeavesNothingToUndo) {
    std::ofstream(SaveFileName, std::ios::binary) << JoinCrLf(ValidLines());
    const SavedPosition position = session.Restore(7);
    EXPECT_EQ(session.Found(), RestoreOutcome::Restored);
    EXPECT_EQ(position.leftTwips, 1200);
    EXPECT_EQ(position.topTwips, 900);
    EXPECT_EQ(session.Game().CellSize, 30);
    EXPECT_EQ(session.Choices().Selected(), (ChoiceIndices{2, 3, 4}));
    EXPECT_FALSE(session.Undo()) << "the restore's deals are no steps";
}

TEST_F(GameSessionTest, AnUndoneNewGameShowsItsSizesWithoutDealing) {
    session.Restore(7);  // no file: the default 3 x 3 game
    session.Choices().SelectIndex(ChoiceList::Width, 4);
    EXPECT_EQ(session.Game().AreaWidth, 6);
    window.shown.clear();
    const int dealt = window.dealt;
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.Game().AreaWidth, 3);
    EXPECT_EQ(session.Choices().SelectedIndex(ChoiceList::Width), 1);
    EXPECT_EQ(window.dealt, dealt);
    const std::vector<std::pair<ChoiceList, int>> shown{{ChoiceList::Width, 1}, {ChoiceList::Height, 1}};
    EXPECT_EQ(window.shown, shown);
    EXPECT_TRUE(session.Redo());
    EXPECT_EQ(session.Game().AreaWidth, 6);
}

// A carried tile is saved back on its pick cell, both at the end and at exit;
// the exit save leaves the game itself as it is.
TEST_F(GameSessionTest, ACarriedTileIsSavedWhereItWasPickedUp) {
    session.Game().CellSize = 20;  // as the window starts
    session.Restore(7);
    GameState& game = session.Game();
    int row = 0, col = 0;
    while (!IsTile(game.Board[row][col]) || game.Board[row][col] == 0) {
        if (++col == BoardSize) col = 0, ++row;
    }
    const CellCode tile = game.Board[row][col];
    session.PickUp(window.view, col * game.CellSize + 1, row * game.CellSize + 1);
    ASSERT_TRUE(game.Dragging);
    const SaveValues atExit = session.ValuesForExit();
    EXPECT_TRUE(game.Dragging);
    EXPECT_EQ(atExit.board[row][col], tile);

    EXPECT_TRUE(session.BeginShutDown(window.view));
    EXPECT_FALSE(session.BeginShutDown(window.view)) << "shut-down runs once";
    EXPECT_FALSE(game.Dragging);
    EXPECT_EQ(FormatSave(session.ValuesToSave()), FormatSave(atExit));
}

struct EndingCase {
    const char* name;
    CloseRoute route;
    int failures;
    std::vector<SaveFailureChoice> answers;
    int calls;
    bool saved;
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class EndingTest : public GameSessionTest, public testing::WithParamInterface<EndingCase> {};

constexpr auto TryAgain = SaveFailureChoice::TryAgain;
constexpr auto GiveUp = SaveFailureChoice::CloseWithoutSaving;

// Only the player is asked; every answer ends the game, saved or not.
TEST_P(EndingTest, SavesUntilDone) {
    const EndingCase& c = GetParam();
    session.Restore(7);
    FlakySave save{c.failures};
    session.SetSaveFunction(save.Function());
    ScriptedQuestion question(c.answers);
    EXPECT_EQ(session.SaveUntilDone(c.route, question), c.saved);
    EXPECT_EQ(save.calls, c.calls);
    EXPECT_EQ(question.asked, static_cast<int>(c.answers.size()));
    EXPECT_EQ(Saved(), c.saved);
    for (const fs::path& file : question.files) EXPECT_EQ(file, fs::current_path() / SaveFileName);
    for (const std::string& reason : question.reasons) EXPECT_EQ(reason, "the disk is on fire");
}

INSTANTIATE_TEST_SUITE_P(
    Routes, EndingTest,
    testing::Values(EndingCase{"saved at once", CloseRoute::Player, 0, {}, 1, true},
                    EndingCase{"from outside, never asked", CloseRoute::Outside, 1, {}, 1, false},
                    EndingCase{"close without saving", CloseRoute::Player, 99, {GiveUp}, 1, false},
                    EndingCase{"try again, saved", CloseRoute::Player, 1, {TryAgain}, 2, true},
                    EndingCase{"try again fails, asked again", CloseRoute::Player, 2, {TryAgain, TryAgain}, 3, true},
                    EndingCase{"try again fails, then give up", CloseRoute::Player, 99, {TryAgain, GiveUp}, 2, false}),
    [](const testing::TestParamInfo<EndingCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Ended from outside while the player is asked: whatever the question's
// answer, one last try, and no question again.
TEST_F(GameSessionTest, EndedFromOutsideWhileAskedMakesOneLastTry) {
    session.Restore(7);
    FlakySave save{1};
    session.SetSaveFunction(save.Function());
    ScriptedQuestion question({GiveUp}, &session);
    EXPECT_TRUE(session.SaveUntilDone(CloseRoute::Player, question));
    EXPECT_EQ(save.calls, 2);
    EXPECT_EQ(question.asked, 1);

    FlakySave failing{99};
    session.SetSaveFunction(failing.Function());
    EXPECT_FALSE(session.SaveUntilDone(CloseRoute::Player, question));
    EXPECT_EQ(failing.calls, 1);
    EXPECT_EQ(question.asked, 1);
}

// The save during play writes through the close's own save, and only what
// changed: an unreadable file is kept aside before it is replaced, a file
// made read-only stays as it is, and once shut-down has begun the close
// alone decides.
struct DuringPlayCase {
    const char* name;
    const char* before;  // the file at start-up: "" none, "valid", "damaged"
    bool readOnly;
    bool change;
    bool shutDownFirst;
    bool written;
};

void PrintTo(const DuringPlayCase& c, std::ostream* os) { *os << c.name; }

class DuringPlayTest : public GameSessionTest, public testing::WithParamInterface<DuringPlayCase> {};

std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_P(DuringPlayTest, WritesOnlyWhatItMay) {
    const DuringPlayCase& c = GetParam();
    const std::string before = c.before == std::string("valid")     ? JoinCrLf(ValidLines())
                               : c.before == std::string("damaged") ? std::string("not a save\n")
                                                                    : std::string();
    if (!before.empty()) {
        std::ofstream(SaveFileName, std::ios::binary) << before;
        if (c.readOnly) fs::permissions(SaveFileName, fs::perms::owner_read | fs::perms::group_read);
    }
    session.Game().CellSize = 20;
    session.Restore(7);
    session.BeginSavingDuringPlay();
    if (c.change) {
        session.DealAgain();
        EXPECT_TRUE(session.ChangedDuringPlay());
    }
    if (c.shutDownFirst) session.BeginShutDown(window.view);

    EXPECT_EQ(session.SaveDuringPlay(), c.written);
    const std::string after = FileBytes(SaveFileName);
    if (c.written) {
        EXPECT_EQ(after, FormatSave(session.ValuesForExit()));
    } else {
        EXPECT_EQ(after, before);
    }
    const bool keptAside = c.written && c.before == std::string("damaged");
    EXPECT_EQ(fs::exists(std::string(SaveFileName) + ".unreadable"), keptAside);
    if (keptAside) {
        EXPECT_EQ(FileBytes(std::string(SaveFileName) + ".unreadable"), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DuringPlayTest,
    testing::Values(DuringPlayCase{"a change is written", "", false, true, false, true},
                    DuringPlayCase{"a start alone writes nothing", "valid", false, false, false, false},
                    DuringPlayCase{"nothing before a first change", "", false, false, false, false},
                    DuringPlayCase{"an unreadable file is kept aside first", "damaged", false, true, false, true},
                    DuringPlayCase{"a read-only file stays as it is", "valid", true, true, false, false},
                    DuringPlayCase{"nothing once shut-down has begun", "valid", false, true, true, false}),
    [](const testing::TestParamInfo<DuringPlayCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// The first cell, in scan order, that holds what `wanted` accepts.
std::pair<int, int> FindCell(const GameState& game, bool (*wanted)(const GameState&, int row, int col)) {
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col)
            if (wanted(game, row, col)) return {row, col};
    return {-1, -1};
}

bool TileOutside(const GameState& game, int row, int col) {
    return game.Board[row][col] > 0 && IsTile(game.Board[row][col]) && !IsInsideArea(game, row, col);
}

bool EmptySlot(const GameState& game, int row, int col) { return game.Board[row][col] == CellSlot; }

// A move is a tile put down on another cell; the count and the game's
// clock go with the close's save, beside the game that save holds, and
// not beside a save that failed.
TEST_F(GameSessionTest, MovesAndTheClockGoWithTheSaves) {
    session.Game().CellSize = 20;
    session.Restore(7);
    session.Record().SetShown(true);
    const auto press = [&](bool down, std::pair<int, int> cell) {
        const double x = cell.second * 20 + 5, y = cell.first * 20 + 5;
        down ? session.PickUp(window.view, x, y) : session.Drop(window.view, x, y);
    };
    const auto tile = FindCell(session.Game(), &TileOutside);
    press(true, tile);
    press(false, tile);  // put back where it was: no move
    EXPECT_EQ(session.Record().Moves(), 0u);
    press(true, tile);
    press(false, FindCell(session.Game(), &EmptySlot));
    EXPECT_EQ(session.Record().Moves(), 1u);
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.Record().Moves(), 1u) << "an undo takes back no move";

    FlakySave failing{99};
    session.SetSaveFunction(failing.Function());
    ScriptedQuestion giveUp({GiveUp});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(session.SaveUntilDone(CloseRoute::Player, giveUp));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(OnDisk().Size(3, 3).dealt, 1u);
    EXPECT_TRUE(OnDisk().games.empty()) << "no clock beside a save that failed";

    FlakySave working{0};
    session.SetSaveFunction(working.Function());
    ASSERT_TRUE(session.SaveUntilDone(CloseRoute::Player, giveUp));
    const Records records = OnDisk();
    ASSERT_EQ(records.games.size(), 1u);
    EXPECT_EQ(records.games[0].folder, FolderKey("."));
    EXPECT_EQ(records.games[0].fingerprint, GameFingerprint(session.ValuesToSave()));
    EXPECT_EQ(records.games[0].moves, 1u);
    EXPECT_EQ(records.Size(3, 3).dealt, 1u) << "each deal counted once";
}

// Another game holds the records' lock: the save during play still saves,
// the records wait for a retry once it is free; held through the close, they
// are kept beside the records, said on standard error, and read back.
TEST_F(GameSessionTest, AHeldRecordsLockNeitherStopsASaveNorLosesTheRecords) {
    for (const bool freedBeforeTheClose : {true, false}) {
        fs::remove_all("state");
        fs::remove(SaveFileName);
        fs::create_directories("state");
        const int held = ::open("state/records.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        GameSession game{window};
        game.Record().SetFolder(fs::current_path() / "state");
        game.SetCloseWaitForRecords(std::chrono::milliseconds(20));
        game.Game().CellSize = 20;
        game.Restore(7);
        game.BeginSavingDuringPlay();
        game.DealAgain();
        ASSERT_TRUE(game.ChangedDuringPlay());
        EXPECT_TRUE(game.SaveDuringPlay());
        EXPECT_TRUE(Saved());
        EXPECT_TRUE(game.Record().Unwritten());
        EXPECT_TRUE(game.RetryRecords()) << "still held: still waiting";
        if (freedBeforeTheClose) {
            ::close(held);
            EXPECT_FALSE(game.RetryRecords());
            EXPECT_EQ(OnDisk().Size(3, 3).dealt, 2u);  // the restored default game and the deal
            continue;
        }
        game.BeginShutDown(window.view);
        ScriptedQuestion never({});
        testing::internal::CaptureStderr();
        EXPECT_TRUE(game.SaveUntilDone(CloseRoute::Outside, never));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("another game is writing the records"), std::string::npos) << said;
        EXPECT_EQ(OnDisk().Size(3, 3).dealt, 2u) << "read back from beside the records";
        ASSERT_EQ(OnDisk().games.size(), 1u);
        EXPECT_EQ(OnDisk().games[0].fingerprint, GameFingerprint(game.ValuesToSave()));
        ::close(held);
    }
}

// The folder started in is removed while the game runs: the question names
// it as it was, and says that it is gone.
TEST_F(GameSessionTest, AFailedSaveNamesTheFolderAsAtStartUp) {
    const fs::path started = fs::current_path();
    session.Restore(7);
    fs::remove_all(started);
    ScriptedQuestion question({GiveUp});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(session.SaveUntilDone(CloseRoute::Player, question));
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(question.asked, 1);
    EXPECT_EQ(question.files[0], started / SaveFileName);
    EXPECT_EQ(question.reasons[0], "its folder no longer exists");
}

// A save whose read fails for a reason outside it (here an I/O error: a link
// to this process's memory, a regular file that reads as EIO) is left as it
// is: not during play, not from outside, not after Close Without Saving; Try
// Again is the player's word, and keeps it aside before saving.
struct UnreadCase {
    const char* name;
    CloseRoute route;
    std::vector<SaveFailureChoice> answers;
    bool saved;
};

void PrintTo(const UnreadCase& c, std::ostream* os) { *os << c.name; }

class UnreadSaveTest : public GameSessionTest, public testing::WithParamInterface<UnreadCase> {
protected:
    // The fault stays: its tries need not take the game's own pauses.
    void SetUp() override {
        GameSessionTest::SetUp();
        ScaleReadRetryPauses(0.05);
    }
    void TearDown() override {
        ScaleReadRetryPauses(1.0);
        GameSessionTest::TearDown();
    }
};

TEST_P(UnreadSaveTest, WaitsForThePlayersWord) {
    const UnreadCase& c = GetParam();
    const fs::path unreadable = "/proc/self/mem";
    fs::create_symlink(unreadable, SaveFileName);
    testing::internal::CaptureStderr();
    session.Game().CellSize = 20;
    session.Restore(7);
    ASSERT_EQ(session.Found(), RestoreOutcome::Unavailable);
    session.BeginSavingDuringPlay();
    session.DealAgain();
    EXPECT_TRUE(session.ChangedDuringPlay());
    EXPECT_FALSE(session.SaveDuringPlay());
    EXPECT_EQ(fs::read_symlink(SaveFileName), unreadable) << "the save during play leaves it";

    session.BeginShutDown(window.view);
    ScriptedQuestion question(c.answers);
    EXPECT_EQ(session.SaveUntilDone(c.route, question), c.saved);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(question.asked, static_cast<int>(c.answers.size()));
    for (const std::string& reason : question.reasons)
        EXPECT_EQ(reason,
                  "it could not be read (cannot read it: Input/output error), so it is left as it is; Try Again "
                  "keeps it as Flumox.dat.unreadable and saves this game");
    EXPECT_NE(told.find("could not be read (cannot read it: Input/output error); it is left as it is"),
              std::string::npos)
        << told;
    const std::string aside = std::string(SaveFileName) + ".unreadable";
    if (c.saved) {
        EXPECT_EQ(fs::read_symlink(aside), unreadable);
        EXPECT_EQ(FileBytes(SaveFileName), FormatSave(session.ValuesToSave()));
    } else {
        EXPECT_EQ(fs::read_symlink(SaveFileName), unreadable);
        EXPECT_FALSE(fs::exists(fs::symlink_status(aside)));
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, UnreadSaveTest,
                         testing::Values(UnreadCase{"from outside", CloseRoute::Outside, {}, false},
                                         UnreadCase{"close without saving", CloseRoute::Player, {GiveUp}, false},
                                         UnreadCase{"try again", CloseRoute::Player, {TryAgain}, true}),
                         [](const testing::TestParamInfo<UnreadCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace flumox
