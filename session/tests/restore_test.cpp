// A save read and put in place without a window: the real reader, the real
// restore order and the lists' real change handling, with a record of what the
// window would have shown.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/board_view.h"
#include "game/random_source.h"
#include "store/fuzz/save_digest.h"
#include "store/save_file.h"
#include "store/save_text.h"
#include "store/tests/save_test_support.h"
#include "session/apply_save.h"
#include "session/game_choices.h"
#include "testing/skip.h"

namespace flumox {
namespace {

namespace fs = std::filesystem;

using Choice = std::pair<ChoiceList, int>;

// Every choice the lists would show, in order, and every game dealt.
class RecordedEffects final : public ChoiceEffects {
public:
    void ShowChoice(ChoiceList list, int index) override { choices.emplace_back(list, index); }
    void StyleChosen() override {}
    BoardView& DealtOn() override { return view_; }
    void GameDealt() override { ++gamesDealt; }

    std::vector<Choice> choices;
    int gamesDealt = 0;

private:
    NullBoardView view_;
};

// The game and lists as StartUp hands them to the restore: CellSize 20, no
// list chosen yet, the window at the platform's default place.
struct StartingWindow {
    static constexpr std::int32_t DefaultLeft = 111;
    static constexpr std::int32_t DefaultTop = 222;

    explicit StartingWindow(std::uint64_t seed = 7) : random(seed) { game.CellSize = 20; }

    bool Restore(const std::string& text) {
        std::istringstream in(text);
        return ApplySavedGame(ReadSave(in), game, choices, position);
    }

    // What SaveGame would write for this window.
    SaveValues ToSave() const {
        SaveValues values = SaveValuesOf(game);
        values.choices = choices.Selected();
        values.leftTwips = position.leftTwips.value_or(0);
        values.topTwips = position.topTwips.value_or(0);
        return values;
    }

    std::int32_t Left() const { return *position.leftTwips; }
    std::int32_t Top() const { return *position.topTwips; }

    GameState game;
    EngineRandomSource random;
    RecordedEffects shown;
    GameChoices choices{game, random, shown};
    SavedPosition position{DefaultLeft, DefaultTop};
};

// What the fallback leaves: the lists at "A", "3", "3" and a freshly dealt
// 3 x 3 game, every tile of it scattered outside the play area.
void ExpectFreshDefaultGame(const StartingWindow& window) {
    const ChoiceIndices defaults{0, 1, 1};
    EXPECT_EQ(window.choices.Selected(), defaults);
    const auto& choices = window.shown.choices;
    ASSERT_GE(choices.size(), 3u);
    const std::vector<Choice> lastThree(choices.end() - 3, choices.end());
    const std::vector<Choice> expected{{ChoiceList::Type, 0}, {ChoiceList::Width, 1}, {ChoiceList::Height, 1}};
    EXPECT_EQ(lastThree, expected);

    const GameState& game = window.game;
    EXPECT_EQ(game.AreaWidth, 3);
    EXPECT_EQ(game.AreaHeight, 3);
    EXPECT_FALSE(game.Dragging);
    int tilesOutside = 0;
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            const bool inside = row >= 6 && row <= 8 && col >= 6 && col <= 8;
            const CellCode answer = game.Answer[row][col];
            const CellCode board = game.Board[row][col];
            if (inside) {
                EXPECT_TRUE(IsTile(answer) && answer != 0) << row << "," << col;
                EXPECT_EQ(board, CellSlot) << row << "," << col;
            } else {
                EXPECT_EQ(answer, CellBlank) << row << "," << col;
                EXPECT_TRUE(IsTile(board) || board == CellBlank) << row << "," << col;
                tilesOutside += IsTile(board) ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(tilesOutside, 9);
    EXPECT_EQ(game.Remain, 9);
}

TEST(GameChoices, ChoosesOnlyEntriesOfTheList) {
    StartingWindow start;
    for (ChoiceList list : ChoiceLists) {
        EXPECT_FALSE(start.choices.SelectIndex(list, -1));
        EXPECT_FALSE(start.choices.SelectIndex(list, EntryCount(list)));
        EXPECT_EQ(start.choices.SelectedIndex(list), -1);
    }
    EXPECT_TRUE(start.shown.choices.empty());
    EXPECT_EQ(start.shown.gamesDealt, 0);
}

struct RoundTripCase {
    const char* name;
    std::array<int, 3> lists;
    std::int32_t left, top;
    std::int16_t remain, cellSize;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class RoundTripTest : public testing::TestWithParam<RoundTripCase> {};

// A game saved and read back gives the same choices, position and game; the
// restore deals two games (width, then height) before putting the saved one over them.
TEST_P(RoundTripTest, RestoresWhatWasSaved) {
    const RoundTripCase& c = GetParam();
    StartingWindow saved(1);
    for (ChoiceList list : ChoiceLists) saved.choices.SelectIndex(list, c.lists[SlotOf(list)]);
    saved.position = {c.left, c.top};
    saved.game.Remain = c.remain;
    saved.game.CellSize = c.cellSize;
    saved.game.Board[0][1] = 33;  // "b": hand-edited codes survive as well
    saved.game.Answer[15][15] = 190;

    StartingWindow restored(2);
    ASSERT_TRUE(restored.Restore(FormatSave(saved.ToSave())));

    const std::vector<Choice> choices{
        {ChoiceList::Type, c.lists[0]}, {ChoiceList::Width, c.lists[1]}, {ChoiceList::Height, c.lists[2]}};
    EXPECT_EQ(restored.shown.choices, choices);
    EXPECT_EQ(restored.shown.gamesDealt, 2);
    EXPECT_EQ(restored.Left(), c.left);
    EXPECT_EQ(restored.Top(), c.top);
    EXPECT_EQ(restored.game.Remain, c.remain);
    EXPECT_EQ(restored.game.CellSize, c.cellSize);
    EXPECT_EQ(restored.game.Board, saved.game.Board);
    EXPECT_EQ(restored.game.Answer, saved.game.Answer);
    EXPECT_EQ(restored.game.AreaWidth, c.lists[1] + 2);
    EXPECT_EQ(restored.game.AreaHeight, c.lists[2] + 2);
    EXPECT_EQ(restored.game.AreaLeft, AreaFirst(c.lists[1] + 2));
    EXPECT_EQ(restored.game.AreaBottom, AreaLast(c.lists[2] + 2));
    EXPECT_FALSE(restored.game.Dragging);
}

INSTANTIATE_TEST_SUITE_P(
    Games, RoundTripTest,
    testing::Values(RoundTripCase{"DefaultGame", {0, 1, 1}, 0, 0, 9, 20},
                    RoundTripCase{"LargestGameCleared", {9, 6, 6}, 1200, 900, ResultClear, 40},
                    RoundTripCase{"SmallestGamePerfect", {4, 0, 0}, -15, -30000, ResultPerfect, 30},
                    RoundTripCase{"WideAndFlat", {1, 6, 0}, 32767, -32768, 63, 20},
                    RoundTripCase{"SecondScreenBeyond16Bits", {5, 2, 3}, 40000, -40005, 7, 26},
                    RoundTripCase{"FarAwayUpTo7Digits", {3, 3, 4}, 9999990, -5000000, 0, 20},
                    RoundTripCase{"CellSizeOutOfBoundsKept", {2, 5, 1}, 15, 15, 12, 100},
                    RoundTripCase{"CellSizeZeroKept", {2, 1, 5}, 15, 15, 12, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamageCase {
    const char* name;
    int line;                                // 1-based
    std::optional<std::string> replacement;  // empty: the file ends before this line
    std::int32_t left, top;
    std::int16_t cellSize;
};

constexpr std::int32_t Left0 = StartingWindow::DefaultLeft;
constexpr std::int32_t Top0 = StartingWindow::DefaultTop;

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedSaveTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedSaveTest, FallsBackKeepingWhatWasAppliedBefore) {
    const DamageCase& c = GetParam();
    auto lines = ValidLines();
    if (c.replacement) lines[c.line - 1] = *c.replacement;
    else lines.resize(c.line - 1);

    StartingWindow start;
    EXPECT_FALSE(start.Restore(JoinCrLf(lines)));
    ExpectFreshDefaultGame(start);
    EXPECT_EQ(start.Left(), c.left);
    EXPECT_EQ(start.Top(), c.top);
    EXPECT_EQ(start.game.CellSize, c.cellSize);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveTest,
                         testing::Values(DamageCase{"Empty", 1, std::nullopt, Left0, Top0, 20},
                                         DamageCase{"EmptyFirstLine", 1, "", Left0, Top0, 20},
                                         DamageCase{"StyleIndex10", 1, " 10 ", Left0, Top0, 20},
                                         DamageCase{"StyleIndexMinus1", 1, "-1 ", Left0, Top0, 20},
                                         DamageCase{"WidthIndex7", 2, " 7 ", Left0, Top0, 20},
                                         DamageCase{"WidthIndexMinus1", 2, "-1", Left0, Top0, 20},
                                         DamageCase{"HeightIndex7", 3, " 7 ", Left0, Top0, 20},
                                         DamageCase{"HeightNotANumber", 3, "x", Left0, Top0, 20},
                                         DamageCase{"EndsAfterLists", 4, std::nullopt, Left0, Top0, 20},
                                         DamageCase{"LeftEdgeNotANumber", 4, "1e3", Left0, Top0, 20},
                                         DamageCase{"TopEdgeBeyond32Bits", 5, " 2147483648 ", 1200, Top0, 20},
                                         DamageCase{"RemainOutOfRange", 6, " 40000 ", 1200, 900, 20},
                                         DamageCase{"CellSizeEmpty", 7, "", 1200, 900, 20},
                                         DamageCase{"FirstBoardRow15Characters", 8, "PPPPPPPPPPPPPPP", 1200, 900, 30},
                                         DamageCase{"BoardRowWithSpace", 15, "PPPPPPP PPPPPPPP", 1200, 900, 30},
                                         DamageCase{"AnswerRowWithDigit", 30, "aaaaaaaa1aaaaaaa", 1200, 900, 30},
                                         DamageCase{"LastRowEmpty", 39, "", 1200, 900, 30},
                                         DamageCase{"ThirtyEightLines", 39, std::nullopt, 1200, 900, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RestoreGameFrom, DefaultsRunTheirChangeHandlingEvenWhenAlreadyChosen) {
    auto lines = ValidLines();
    lines[0] = " 0 ";
    lines[1] = " 1 ";
    lines[2] = " 1 ";
    lines[5] = "x";
    StartingWindow start;
    EXPECT_FALSE(start.Restore(JoinCrLf(lines)));
    EXPECT_EQ(start.shown.choices.size(), 6u);
    EXPECT_EQ(start.shown.gamesDealt, 4);
    ExpectFreshDefaultGame(start);
}

// The lists read before a failure are chosen before the fallback, exactly as
// when each was chosen as soon as it was read: the same games are dealt from
// the same random values, so the game that follows is the same as well.
TEST(RestoreGameFrom, ListsReadBeforeAFailureDealFromTheSameRandomValues) {
    auto lines = ValidLines();
    lines[2] = " 7 ";  // the height fails after style "C" and width "5"
    StartingWindow start(5);
    EXPECT_FALSE(start.Restore(JoinCrLf(lines)));
    const std::vector<Choice> choices{{ChoiceList::Type, 2},
                                      {ChoiceList::Width, 3},
                                      {ChoiceList::Type, 0},
                                      {ChoiceList::Width, 1},
                                      {ChoiceList::Height, 1}};
    EXPECT_EQ(start.shown.choices, choices);
    EXPECT_EQ(start.shown.gamesDealt, 3);

    StartingWindow byHand(5);
    for (const auto& [list, index] : choices) byHand.choices.SelectIndex(list, index);
    EXPECT_EQ(start.game.Board, byHand.game.Board);
    EXPECT_EQ(start.game.Answer, byHand.game.Answer);
}

// The file's line ends: CR, optionally followed by one LF.
TEST(RestoreGameFrom, LineEnds) {
    const auto lines = ValidLines();
    std::string crOnly, mixed, lfOnly, lastWithoutEnd = JoinCrLf(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        crOnly += lines[i] + "\r";
        mixed += lines[i] + (i % 2 ? "\r" : "\r\n");
        lfOnly += lines[i] + "\n";
    }
    lastWithoutEnd.resize(lastWithoutEnd.size() - 2);
    const std::string extraLines = JoinCrLf(lines) + "garbage\r\n\r\n x \n\r\n";

    for (const std::string* text :
         std::initializer_list<const std::string*>{&crOnly, &mixed, &lastWithoutEnd, &extraLines}) {
        StartingWindow start;
        EXPECT_TRUE(start.Restore(*text)) << *text;
        EXPECT_EQ(start.game.Answer[15][15], CellBlank);
        EXPECT_EQ(start.Top(), 900);
    }

    StartingWindow start;
    EXPECT_FALSE(start.Restore(lfOnly));
    ExpectFreshDefaultGame(start);
    EXPECT_EQ(start.Left(), StartingWindow::DefaultLeft);
}

// A LF right after CR LF starts the next line's text and spoils that line.
TEST(RestoreGameFrom, OnlyOneLfBelongsToALineEnd) {
    auto text = JoinCrLf(ValidLines());
    text.insert(text.find("\r\n") + 2, "\n");
    StartingWindow start;
    EXPECT_FALSE(start.Restore(text));
    EXPECT_EQ(start.shown.choices.size(), 4u);  // style chosen, then the three defaults
}

// Each test gets an empty directory of its own, removed afterwards.
class SaveFileTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        directory_ = fs::temp_directory_path() / ("flumox_restore_" + std::to_string(::getpid()) + "_" + test->name());
        fs::remove_all(directory_);
        fs::create_directories(directory_);
    }
    void TearDown() override { fs::remove_all(directory_); }

    fs::path directory_;
};

TEST_F(SaveFileTest, MissingOrUnreadableFileGivesTheDefaultGame) {
    fs::create_directories(directory_ / "directory" / SaveFileName);
    for (const fs::path& file : {directory_ / SaveFileName, directory_ / "directory" / SaveFileName}) {
        StartingWindow start;
        ApplySavedGame(RestoreGame(file), start.game, start.choices, start.position);
        ExpectFreshDefaultGame(start);
        EXPECT_EQ(start.Left(), StartingWindow::DefaultLeft);
        EXPECT_EQ(start.game.CellSize, 20);
    }
}

// Every stored fuzz input either restores whole or ends in the default game.
// Every stored input, put in place as start-up does, leaves the very game it
// left before the reader and the window's restore were split: recorded as the
// digest of what the save then holds (dealt from seed 1, no position known).
TEST(RestoreCorpus, EveryStoredInputRestoresOrFallsBack) {
    const fs::path corpus = FLUMOX_RESTORE_CORPUS;
    std::map<std::string, std::string> recorded;
    std::ifstream records(corpus.string() + ".expected");
    for (std::string line; std::getline(records, line);) {
        const auto space = line.find(' ');
        if (space != std::string::npos) recorded[line.substr(0, space)] = line.substr(space + 1);
    }
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        ++inputs;
        StartingWindow start(1);
        start.position = {};
        std::ifstream in(entry.path(), std::ios::binary);
        const bool restored = ApplySavedGame(ReadSave(in), start.game, start.choices, start.position);
        if (!restored) {
            EXPECT_EQ(start.choices.Selected(), (ChoiceIndices{0, 1, 1}));
            EXPECT_EQ(start.game.AreaWidth, 3);
            EXPECT_EQ(start.game.AreaHeight, 3);
        }
        const auto record = recorded.find(name);
        if (record == recorded.end() || record->second.find(' ') == std::string::npos) continue;  // no digest
        const std::string described =
            std::string(restored ? "restored " : "fallback ") + SaveDigest(FormatSave(start.ToSave()));
        EXPECT_EQ(described, record->second);
    }
    if (inputs == 0) FLUMOX_SKIP("no corpus at " << corpus);
}

}  // namespace
}  // namespace flumox
