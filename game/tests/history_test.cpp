/*
 * Tests the undo history on a scripted 2 x 2 game. Each table case replays presses, releases,
 * moves, new deals, double-click restarts, undos and redos through UndoHistory. It then compares
 * the final state with the snapshot taken after a named earlier action, and checks the undo and
 * redo counts and whether a tile is still carried. The random source is scripted with exactly the
 * draws each deal needs, so tiles land on row 1 and the moves can name their cells. Further tests
 * cover undoing a finished game, the step cap, putting back a carried tile without judging it, and
 * seeded random play that must never create or lose a tile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/generator.h"
#include "game/history.h"
#include "game/moves.h"
#include "test_support.h"

namespace flumox {
namespace {

using testing::ScriptedRandom;
using testing::ValueFor;

// Pixel size of a cell. It is set as game.CellSize so that Centre turns a row or column index into
// the pixel at the middle of that cell.
constexpr int Cell = 20;

// The draws that deal a width x height area with every inner edge linked (one
// region, so no joining draws) and its tiles, in scan order of the area, on
// row 1 from column 1 on. For the 2 x 2 area: 3, 6, 9, 12 on (1,1) to (1,4).
std::vector<double> FullGridDeal(int width, int height) {
    // Two draws per cell, both giving 1 of 2, link every cell right and down wherever a neighbour
    // exists, so the area is one region and no joining pass draws.
    std::vector<double> values(2u * width * height, ValueFor(1, 2));
    for (int i = 0; i < width * height; ++i) {
        // The scatter draws the column before the row, so tile i lands on (1, 1 + i); a 3 x 3 deal
        // uses columns 1 to 9.
        values.push_back(ValueFor(i, 14));  // column 1 + i
        values.push_back(ValueFor(0, 14));  // row 1
    }
    return values;
}

struct Action {
    // Restart stands for a double-click, which deals anew only when the game shows a result. Undo,
    // Redo and Restart use none of the fields.
    enum Kind { Move, Press, Release, Deal, Restart, Undo, Redo } kind;
    int a = 0, b = 0, c = 0, d = 0;  // cells (a,b) -> (c,d), or the sizes (a,b) of a deal
};

Action MoveTile(int fromRow, int fromCol, int toRow, int toCol) {
    return {Action::Move, fromRow, fromCol, toRow, toCol};
}
Action PressOn(int row, int col) { return {Action::Press, row, col}; }
Action ReleaseOn(int row, int col) { return {Action::Release, row, col}; }
Action Deal(int width, int height) { return {Action::Deal, width, height}; }
const Action Restart{Action::Restart};
const Action Undo{Action::Undo};
const Action Redo{Action::Redo};

// Index 7 gives 7 x 20 + 10 = 150. Callers pass the column's centre first, as x, and the row's
// centre second, as y.
double Centre(int index) { return index * Cell + Cell / 2; }

// The ring of the first deal put where the answer has it: "Perfect!!".
const std::vector<Action> Finish = {
    MoveTile(1, 1, 7, 7), MoveTile(1, 2, 7, 8), MoveTile(1, 3, 8, 7), MoveTile(1, 4, 8, 8)};

// First is taken by value, so appending to it copies the shared Finish list instead of changing
// it.
std::vector<Action> Then(std::vector<Action> first, const std::vector<Action>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

struct HistoryCase {
    std::string name;
    std::vector<Action> actions;
    int sameAsAfter;  // the game ends as it stood after this action; -1: as dealt at first
    // Expected UndoCount and RedoCount at the end; dragging says whether a tile must still be
    // carried then.
    int undoable;
    int redoable;
    bool dragging = false;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.name; }

// For example, "and redone" is Move, Undo, Redo and expects the state after action 0, the move,
// with one undo and no redo left.
const HistoryCase kHistoryCases[] = {
    {"a move is undone", {MoveTile(1, 1, 7, 7), Undo}, -1, 0, 1},
    {"and redone", {MoveTile(1, 1, 7, 7), Undo, Redo}, 0, 1, 0},
    {"a click on a tile is no step", {MoveTile(1, 1, 1, 1)}, -1, 0, 0},
    {"a press on an empty cell is no step", {PressOn(0, 0), ReleaseOn(3, 3)}, -1, 0, 0},
    {"a refused release makes no step; the later drop does",
     {PressOn(1, 1), ReleaseOn(1, 2), ReleaseOn(3, 3)},
     2,
     1,
     0},
    {"that step undoes to before the pick", {PressOn(1, 1), ReleaseOn(1, 2), ReleaseOn(3, 3), Undo}, -1, 0, 1},
    {"undo while carrying only puts the tile back", {MoveTile(1, 1, 7, 7), PressOn(1, 2), Undo}, 0, 1, 0},
    {"undo while carrying with no step puts the tile back only", {PressOn(1, 1), Undo}, -1, 0, 0},
    {"redo while carrying only puts the tile back", {MoveTile(1, 1, 7, 7), Undo, PressOn(1, 2), Redo}, 1, 0, 1},
    {"the release after an undo finds nothing carried", {PressOn(1, 1), Undo, ReleaseOn(3, 3)}, -1, 0, 0},
    {"a new step after an undo clears redo",
     {MoveTile(1, 1, 7, 7), MoveTile(1, 2, 7, 8), Undo, MoveTile(1, 3, 3, 3)},
     3,
     2,
     0},
    {"undo past it goes back to the start",
     {MoveTile(1, 1, 7, 7), MoveTile(1, 2, 7, 8), Undo, MoveTile(1, 3, 3, 3), Undo, Undo, Undo},
     -1,
     0,
     2},
    {"a new game is undone to the game before it", {MoveTile(1, 1, 7, 7), Deal(2, 2), Undo}, 0, 1, 1},
    {"and redone to the new game", {MoveTile(1, 1, 7, 7), Deal(2, 2), Undo, Redo}, 1, 2, 0},
    {"a change of size comes back with the old sizes", {Deal(3, 2), Undo}, -1, 0, 1},
    {"and goes again with the new ones", {Deal(3, 2), Deal(3, 3), Undo, Undo, Redo}, 0, 1, 1},
    {"a new game while carrying undoes to the tile on its pick cell", {PressOn(1, 1), Deal(2, 2), Undo}, -1, 0, 1},
    {"a finished game is four steps", Finish, 3, 4, 0},
    {"a new game after a result undoes to the result", Then(Finish, {Restart, Undo}), 3, 4, 1},
    {"a new game dealt with a tile of the result in hand undoes to the result",
     Then(Finish, {PressOn(7, 7), Deal(2, 2), Undo}), 3, 4, 1},
    {"a move that took the result off undoes to the result", Then(Finish, {MoveTile(7, 7, 3, 3), Undo}), 3, 4, 1},
    {"undo while carrying a tile of the result only brings the result back", Then(Finish, {PressOn(7, 7), Undo}), 3, 4,
     0},
    {"a double-click without a result is no step", {MoveTile(1, 1, 7, 7), Restart}, 0, 1, 0},
    {"undo and redo with nothing to do change nothing", {Undo, Redo}, -1, 0, 0},
    {"a carry left in hand stays out of the history", {MoveTile(1, 1, 7, 7), PressOn(1, 2)}, 0, 1, 0, true},
};

class HistorySteps : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(HistorySteps, EndsAsExpected) {
    const HistoryCase& c = GetParam();
    // The first deal's draws come first, then, in action order, a 2 x 2 deal for each Restart and
    // a deal of the given sizes for each Deal, so the script holds exactly what every deal
    // consumes.
    std::vector<double> draws = FullGridDeal(2, 2);
    for (const Action& action : c.actions) {
        if (action.kind == Action::Deal) {
            const auto more = FullGridDeal(action.a, action.b);
            draws.insert(draws.end(), more.begin(), more.end());
        } else if (action.kind == Action::Restart) {
            const auto more = FullGridDeal(2, 2);
            draws.insert(draws.end(), more.begin(), more.end());
        }
    }
    ScriptedRandom random(draws);
    NullBoardView view;
    GameState game;
    game.CellSize = Cell;
    game.AreaWidth = game.AreaHeight = 2;
    // This first deal bypasses the history, so it can never be undone; the snapshot named first
    // below records it.
    NewGame(game, random, view);

    UndoHistory history;
    const GameSnapshot first = TakeSnapshot(game);
    std::vector<GameSnapshot> after;
    std::vector<GameState> stateAfter;
    for (const Action& action : c.actions) {
        switch (action.kind) {
            case Action::Move:
                // A move is a press, a drag and a release. DragTo is called directly; only the
                // press and the release go through the history.
                history.PickUp(game, view, Centre(action.b), Centre(action.a));
                DragTo(game, view, Centre(action.d), Centre(action.c));
                history.Drop(game, view, Centre(action.d), Centre(action.c));
                break;
            case Action::Press: history.PickUp(game, view, Centre(action.b), Centre(action.a)); break;
            case Action::Release: history.Drop(game, view, Centre(action.b), Centre(action.a)); break;
            case Action::Deal:
                history.NewGame(game, random, view, static_cast<std::uint8_t>(action.a),
                                static_cast<std::uint8_t>(action.b));
                break;
            case Action::Restart: history.RestartIfFinished(game, random, view); break;
            case Action::Undo: {
                // Undo and Redo return area sizes only when they take a step; when they do, the
                // sizes must already match the game's.
                const auto sizes = history.Undo(game, view);
                if (sizes) {
                    EXPECT_EQ(*sizes, (AreaSizes{game.AreaWidth, game.AreaHeight}));
                }
                break;
            }
            case Action::Redo: {
                const auto sizes = history.Redo(game, view);
                if (sizes) {
                    EXPECT_EQ(*sizes, (AreaSizes{game.AreaWidth, game.AreaHeight}));
                }
                break;
            }
        }
        // A snapshot is taken after every action, so sameAsAfter can point to any of them.
        after.push_back(TakeSnapshot(game));
    }
    const GameSnapshot& expected = c.sameAsAfter < 0 ? first : after.at(c.sameAsAfter);
    const GameSnapshot now = TakeSnapshot(game);
    EXPECT_EQ(now.Board, expected.Board);
    EXPECT_EQ(now.Answer, expected.Answer);
    EXPECT_EQ(now.Remain, expected.Remain);
    EXPECT_EQ(now.AreaWidth, expected.AreaWidth);
    EXPECT_EQ(now.AreaHeight, expected.AreaHeight);
    // The field checks above give narrower failure messages; this one compares the whole snapshot,
    // the area bounds included.
    EXPECT_EQ(now, expected);  // the bounds too
    EXPECT_EQ(history.UndoCount(), static_cast<std::size_t>(c.undoable));
    EXPECT_EQ(history.RedoCount(), static_cast<std::size_t>(c.redoable));
    EXPECT_EQ(game.Dragging, c.dragging);
    // Every deal dealt; a double-click deals only after a result.
    if (c.name.find("double-click") == std::string::npos) {
        EXPECT_EQ(random.Left(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HistorySteps, ::testing::ValuesIn(kHistoryCases), [](const auto& info) {
    std::string name;
    // gtest parameter names may hold only letters, digits and underscores, so every other
    // character becomes '_'. The cast keeps isalnum defined for negative char values.
    for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

TEST(HistoryFinish, EndsInAResultThatUndoBringsBack) {
    // The table above leans on Finish winning the game; make that visible.
    ScriptedRandom random(FullGridDeal(2, 2));
    NullBoardView view;
    GameState game;
    game.CellSize = Cell;
    game.AreaWidth = game.AreaHeight = 2;
    NewGame(game, random, view);
    UndoHistory history;
    for (const Action& move : Finish) {
        history.PickUp(game, view, Centre(move.b), Centre(move.a));
        history.Drop(game, view, Centre(move.d), Centre(move.c));
    }
    // Finish puts all four tiles on their answer cells, so the game is judged perfect.
    ASSERT_EQ(game.Remain, ResultPerfect);
    // Picking a tile off the finished ring clears the result.
    history.PickUp(game, view, Centre(7), Centre(7));
    ASSERT_EQ(game.Remain, 0);
    history.Undo(game, view);
    EXPECT_EQ(game.Remain, ResultPerfect);  // the carried tile went back, and with it the result
    history.Undo(game, view);
    EXPECT_EQ(game.Remain, 1);  // the next undo takes back the last move
    EXPECT_EQ(game.Board[1][4], 12);
}

// A tile moved to and fro between its cell and a blank one, more often than the cap.
TEST(HistoryCap, KeepsTheLastThousandSteps) {
    ScriptedRandom random(FullGridDeal(2, 2));
    NullBoardView view;
    GameState game;
    game.CellSize = Cell;
    game.AreaWidth = game.AreaHeight = 2;
    NewGame(game, random, view);
    UndoHistory history;
    ASSERT_GE(history.Capacity(), 1000u);
    // Five steps past the cap, so the oldest five must be dropped.
    const int steps = static_cast<int>(history.Capacity()) + 5;
    std::vector<GameSnapshot> before;
    for (int step = 0; step < steps; ++step) {
        before.push_back(TakeSnapshot(game));
        const int from = step % 2 == 0 ? 1 : 0;  // (1,1) to (0,0) and back
        history.PickUp(game, view, Centre(from), Centre(from));
        history.Drop(game, view, Centre(1 - from), Centre(1 - from));
        // Tile 3 alternates between (0,0) and (1,1); checking each drop proves that every step
        // really moved it.
        ASSERT_EQ(game.Board[1 - from][1 - from], 3);
    }
    ASSERT_EQ(history.UndoCount(), history.Capacity());
    while (history.CanUndo()) history.Undo(game, view);
    // before[i] is the state before step i. With the first five steps forgotten, undoing
    // everything stops at before[5].
    EXPECT_EQ(TakeSnapshot(game), before[5]);
    EXPECT_FALSE(history.Undo(game, view).has_value());
    // Every undone step is now redoable, and the redo count is held to the same cap.
    EXPECT_EQ(history.RedoCount(), history.Capacity());
}

TEST(PutBackHeldTile, ReturnsTheTileWithoutJudging) {
    ScriptedRandom random(FullGridDeal(2, 2));
    testing::RecordingView view;
    GameState game;
    game.CellSize = Cell;
    game.AreaWidth = game.AreaHeight = 2;
    NewGame(game, random, view);
    for (const Action& move : Finish) {
        PickUp(game, view, Centre(move.b), Centre(move.a));
        Drop(game, view, Centre(move.d), Centre(move.c));
    }
    view.calls.clear();
    PickUp(game, view, Centre(8), Centre(8));  // takes "Perfect!!" off
    // PutBackHeldTile takes no view and does not judge, so the result stays cleared even though
    // the ring is whole again.
    PutBackHeldTile(game);
    EXPECT_FALSE(game.Dragging);
    EXPECT_EQ(game.Board[8][8], 12);
    EXPECT_EQ(game.Remain, 0) << "no judge";
    EXPECT_EQ(view.calls, std::vector<std::string>{"board"}) << "only the pick's redraw";

    // From outside, the count goes up again; a filled pick cell sends it to the first empty one.
    game.Board[0][0] = 5;
    game.Remain = 1;
    // Picking from outside the area lowers the count from 1 to 0.
    PickUp(game, view, Centre(0), Centre(0));
    ASSERT_EQ(game.Remain, 0);
    // Filling the pick cell before the put-back forces the tile elsewhere; the test expects it at
    // (0,1).
    game.Board[0][0] = 1;
    PutBackHeldTile(game);
    EXPECT_EQ(game.Board[0][1], 5);
    EXPECT_EQ(game.Remain, 1);
}

// Random presses, moves and releases at cell centres, purposeful moves that
// finish games, new games of random sizes, double-clicks, undos and redos.
// After everything is undone the first board is back, and redoing it all
// reaches the last one again.
TEST(HistoryProperty, RandomPlayWithUndoNeverMakesOrLosesATile) {
    // A fixed seed for the event choices, so a failure replays the same sequence.
    std::mt19937 events(73);
    NullBoardView view;
    int results = 0;
    int undone = 0;
    for (int round = 0; round < 30; ++round) {
        GameState game;
        game.CellSize = Cell;
        // Widths cycle through 2 to 4 every round, and heights through 2 to 4 every three rounds.
        game.AreaWidth = static_cast<std::uint8_t>(2 + round % 3);
        game.AreaHeight = static_cast<std::uint8_t>(2 + (round / 3) % 3);
        EngineRandomSource random(round + 1);
        NewGame(game, random, view);
        UndoHistory history;
        const GameSnapshot first = TakeSnapshot(game);
        std::uniform_int_distribution<int> cell(0, BoardSize - 1);
        std::uniform_int_distribution<int> size(2, 4);
        std::uniform_int_distribution<int> pick(0, 99);
        // The loop stops once the history is full, so that undoing all still reaches the first
        // board instead of a state after a forgotten step.
        for (int step = 0; step < 600 && history.UndoCount() < history.Capacity(); ++step) {
            // kind, in 0 to 99, picks the event: under 10 a purposeful move, 10-34 a press, 35-49
            // a drag, 50-74 a release, 75-77 a new game, 78-80 a double-click, 81-92 an undo, the
            // rest a redo.
            const int kind = pick(events);
            if (kind < 10) {
                // Carry the first tile outside to where the answer has it.
                bool moved = false;
                for (int row = 0; row < BoardSize && !moved; ++row)
                    for (int col = 0; col < BoardSize && !moved; ++col)
                        if (IsTile(game.Board[row][col]) && !IsInsideArea(game, row, col) && !game.Dragging) {
                            history.PickUp(game, view, Centre(col), Centre(row));
                            // Scans the area for an empty slot whose answer is the carried tile
                            // and drops the tile there. The loops end once Dragging turns false;
                            // if no slot matches, the tile stays carried.
                            for (int r = game.AreaTop; r <= game.AreaBottom && game.Dragging; ++r)
                                for (int c = game.AreaLeft; c <= game.AreaRight && game.Dragging; ++c)
                                    if (game.Answer[r][c] == game.HeldTile && game.Board[r][c] == CellSlot)
                                        history.Drop(game, view, Centre(c), Centre(r));
                            moved = true;
                        }
            } else if (kind < 35) {
                history.PickUp(game, view, Centre(cell(events)), Centre(cell(events)));
            } else if (kind < 50) {
                DragTo(game, view, Centre(cell(events)), Centre(cell(events)));
            } else if (kind < 75) {
                history.Drop(game, view, Centre(cell(events)), Centre(cell(events)));
            } else if (kind < 78) {
                history.NewGame(game, random, view, static_cast<std::uint8_t>(size(events)),
                                static_cast<std::uint8_t>(size(events)));
            } else if (kind < 81) {
                history.RestartIfFinished(game, random, view);
            } else if (kind < 93) {
                if (history.Undo(game, view)) ++undone;
            } else {
                history.Redo(game, view);
            }
            // Counts steps that show a result; the end of the test uses this to show that the
            // purposeful moves really finish games.
            if (IsResult(game.Remain)) ++results;
            // The tiles on the board plus any carried tile must equal, as a sorted multiset, the
            // answer's tiles inside the area.
            std::vector<CellCode> tiles, answer;
            for (int row = 0; row < BoardSize; ++row)
                for (int col = 0; col < BoardSize; ++col) {
                    if (IsTile(game.Board[row][col])) tiles.push_back(game.Board[row][col]);
                    if (IsInsideArea(game, row, col)) answer.push_back(game.Answer[row][col]);
                }
            if (game.Dragging) tiles.push_back(game.HeldTile);
            std::sort(tiles.begin(), tiles.end());
            std::sort(answer.begin(), answer.end());
            ASSERT_EQ(tiles, answer) << "round " << round << " step " << step;
            ASSERT_EQ(answer.size(), std::size_t{game.AreaWidth} * game.AreaHeight);
        }
        // To the end of the history, with no tile left in hand.
        history.Redo(game, view);
        while (history.CanRedo()) history.Redo(game, view);
        // The lone Redo before the loop runs even when nothing is redoable, and a redo while
        // carrying puts the tile back. The CanRedo loop alone would skip this and could leave a
        // tile in hand.
        ASSERT_FALSE(game.Dragging);
        const GameSnapshot last = TakeSnapshot(game);
        while (history.CanUndo()) history.Undo(game, view);
        // Undoing everything must give back the first deal exactly, and redoing everything must
        // reach the recorded last state again.
        EXPECT_EQ(TakeSnapshot(game), first) << "round " << round;
        while (history.CanRedo()) history.Redo(game, view);
        EXPECT_EQ(TakeSnapshot(game), last) << "round " << round;
    }
    EXPECT_GT(results, 0) << "the random play should reach results, or the test proves little";
    EXPECT_GT(undone, 0);
}

}  // namespace
}  // namespace flumox
