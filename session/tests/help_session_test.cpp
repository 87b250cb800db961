// Hint, check and solve through the session: which of them mark a game as
// played with help, how that mark follows the game through undo and redo,
// and what the session tells of deals and ends.
#include <gtest/gtest.h>

#include <vector>

#include "game/board_view.h"
#include "game/cursor.h"
#include "session/game_session.h"

namespace flumox {
namespace {

class NoWindow final : public ChoiceEffects {
public:
    void ShowChoice(ChoiceList, int) override {}
    void StyleChosen() override {}
    BoardView& DealtOn() override { return view; }
    void GameDealt() override { ++dealt; }

    int dealt = 0;
    NullBoardView view;
};

class HelpSessionTest : public testing::Test {
public:
    // The default 3 x 3 game: no save file where this looks.
    void SetUp() override {
        session.Game().CellSize = 20;
        session.Restore(7, "/nonexistent/flumox-help-test/Flumox.dat");
        session.OnGameDealt([this] { ++dealt; });
        session.OnGameEnded([this](const GameEnd& end) { ends.push_back(end); });
    }

    // A hint's move as the player makes it, by press and release.
    void Play(const Hint& hint) {
        const auto at = [](int index) { return static_cast<double>(CellCentrePixel(index, 20)); };
        session.PickUp(window.view, at(hint.from.col), at(hint.from.row));
        session.Drop(window.view, at(hint.to.col), at(hint.to.row));
    }

    // Finishes the game with the hints' moves, asking the rules rather than
    // the session: no help is marked.
    void FinishUnhelped() {
        while (!IsResult(session.Game().Remain)) Play(FindHint(session.Game()));
    }

    NoWindow window;
    GameSession session{window};
    int dealt = 0;
    std::vector<GameEnd> ends;
};

TEST_F(HelpSessionTest, WhatMarksAGameAsPlayedWithHelp) {
    struct Case {
        const char* what;
        void (*before)(HelpSessionTest&);
        void (*ask)(GameSession&, BoardView&);
        bool helped;
    };
    const auto nothing = [](HelpSessionTest&) {};
    const auto finish = [](HelpSessionTest& t) { t.FinishUnhelped(); };
    const auto placeOne = [](HelpSessionTest& t) { t.Play(FindHint(t.session.Game())); };
    const auto hint = [](GameSession& s, BoardView&) { s.AskHint(); };
    const auto check = [](GameSession& s, BoardView&) { s.AskCheck(); };
    const auto solve = [](GameSession& s, BoardView& v) { s.Solve(v); };
    const Case cases[] = {
        {"a hint in play", nothing, hint, true},
        {"a check in play", placeOne, check, true},
        {"a check of an empty play area: nothing to give", nothing, check, false},
        {"solving", nothing, solve, true},
        {"a hint after the result: nothing to give", finish, hint, false},
        {"a check after the result: nothing new", finish, check, false},
        {"solving what lies as built", finish, solve, false},
    };
    for (const Case& c : cases) {
        session.DealAgain();
        ASSERT_FALSE(session.PlayedWithHelp()) << c.what << ": a new deal starts unhelped";
        c.before(*this);
        c.ask(session, window.view);
        EXPECT_EQ(session.PlayedWithHelp(), c.helped) << c.what;
    }
}

TEST_F(HelpSessionTest, TheMarkFollowsItsGameThroughUndoAndRedo) {
    session.AskHint();
    ASSERT_TRUE(session.PlayedWithHelp());
    session.DealAgain();
    EXPECT_FALSE(session.PlayedWithHelp());
    ASSERT_TRUE(session.Undo());
    EXPECT_TRUE(session.PlayedWithHelp()) << "the helped game is back";
    ASSERT_TRUE(session.Redo());
    EXPECT_FALSE(session.PlayedWithHelp());

    ASSERT_TRUE(session.Solve(window.view));
    EXPECT_EQ(session.Game().Remain, ResultPerfect);
    ASSERT_TRUE(session.Undo()) << "solving is one step";
    EXPECT_FALSE(IsResult(session.Game().Remain));
    EXPECT_TRUE(session.PlayedWithHelp()) << "the built layout has been seen";

    session.SetPlayedWithHelp(false);  // as a mark kept elsewhere is put back
    EXPECT_FALSE(session.PlayedWithHelp());
}

TEST_F(HelpSessionTest, TellsOfDealsAndEnds) {
    EXPECT_EQ(dealt, 0) << "the restore's deals are not the player's";
    FinishUnhelped();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, ResultPerfect);
    EXPECT_EQ(ends[0].width, 3);
    EXPECT_EQ(ends[0].height, 3);
    EXPECT_FALSE(ends[0].withHelp);

    ASSERT_TRUE(session.RestartIfFinished(window.view));
    EXPECT_EQ(dealt, 1);
    session.Choices().SelectIndex(ChoiceList::Width, 2);  // 4 wide
    EXPECT_EQ(dealt, 2);
    ASSERT_TRUE(session.Solve(window.view));
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1].width, 4);
    EXPECT_TRUE(ends[1].withHelp);

    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(ends.size(), 2u) << "taking the result back ends nothing";
    ASSERT_TRUE(session.Redo());
    EXPECT_EQ(ends.size(), 3u) << "the result is on show again";
    ASSERT_TRUE(session.Undo());
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(dealt, 2) << "an undone deal is no deal";
}

}  // namespace
}  // namespace flumox
