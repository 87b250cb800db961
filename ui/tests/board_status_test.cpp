// The words a screen reader hears about the board; no window needed.
#include <gtest/gtest.h>

#include <string>

#include "ui/board/board_status.h"

namespace flumox {
namespace {

// Converting to std::string lets EXPECT_EQ compare with literals and print both sides on a
// failure.
std::string S(const QString& text) { return text.toStdString(); }

struct CodeCase {
    CellCode code;
    const char* words;
};

TEST(BoardStatus, CellCodesInWords) {
    // Link bits are named in the order right, down, left, up, joined by commas and a final "and".
    // CellSlot and CellBlank are not tiles and have words of their own.
    const CodeCase cases[] = {
        {0, "tile without pipes"},
        {LinkRight, "tile with pipe right"},
        {LinkUp, "tile with pipe up"},
        {LinkRight | LinkDown, "tile with pipes right and down"},
        {LinkLeft | LinkUp, "tile with pipes left and up"},
        {LinkRight | LinkDown | LinkUp, "tile with pipes right, down and up"},
        {LinkMask, "tile with pipes right, down, left and up"},
        {CellSlot, "empty slot"},
        {CellBlank, "empty"},
    };
    // Streaming int(c.code) puts the numeric code into any failure message.
    for (const CodeCase& c : cases) EXPECT_EQ(S(CellCodeText(c.code)), c.words) << int(c.code);
}

// Every tile names exactly the sides its link bits carry.
TEST(BoardStatus, EveryTileNamesItsOwnSides) {
    // Indexed by bit number, to match code & (1 << bit) below.
    const char* sides[] = {"right", "down", "left", "up"};
    // Covers every code from 0 through LastTile, bare tile included.
    for (CellCode code = 0; code <= LastTile; ++code) {
        const std::string words = S(CellCodeText(code));
        // Each side word must appear exactly when its bit is set. For example, code 5 has bits 0
        // and 2, so it must say "right" and "left" but neither "down" nor "up".
        for (int bit = 0; bit < 4; ++bit)
            EXPECT_EQ(words.find(sides[bit]) != std::string::npos, bool(code & (1 << bit))) << words;
    }
}

// A 2 x 2 area at rows and columns 7 and 8; two tiles outside.
GameState Game() {
    GameState game;
    game.AreaWidth = game.AreaHeight = 2;
    game.AreaLeft = game.AreaTop = 7;
    game.AreaRight = game.AreaBottom = 8;
    // Every cell starts blank, so the only tiles are the two placed below.
    for (auto& row : game.Board) row.fill(CellBlank);
    // Only the four area cells are slots; each of them is an empty slot.
    game.Board[7][7] = game.Board[7][8] = game.Board[8][7] = game.Board[8][8] = CellSlot;
    game.Board[2][4] = LinkRight | LinkDown;
    game.Board[3][4] = LinkUp;
    // Remain counts the two tiles outside the area, which the tests below hear as "2 tiles left".
    game.Remain = 2;
    return game;
}

// GameState rows and columns start at zero, but the words count from one: (2, 4) is spoken as "row
// 3, column 5".
TEST(BoardStatus, CellReportCountsFromOneAndTellsThePlayArea) {
    GameState game = Game();
    EXPECT_EQ(S(CellReport(game, 2, 4)), "row 3, column 5: tile with pipes right and down, outside the play area.");
    EXPECT_EQ(S(CellReport(game, 7, 8)), "row 8, column 9: empty slot, in the play area.");
    game.Dragging = true;
    game.HeldTile = LinkUp;
    // A blank cell outside the area gets no fit words. The slot at (7, 7) does, and its carried up
    // pipe points to row 6, which lies outside the area.
    EXPECT_EQ(S(CellReport(game, 0, 0)), "row 1, column 1: empty, outside the play area.") << "no slot, no fit";
    EXPECT_EQ(S(CellReport(game, 7, 7)),
              "row 8, column 8: empty slot, in the play area. The carried tile here: up does not meet: leads out "
              "of the play area.");
}

// The carried tile against what lies around an empty slot (row 8, column 8,
// with row 8, column 9 to its right).
TEST(BoardStatus, FitTellsWhatEachPipeEndWouldMeet) {
    // Each case is a carried tile and what lies at (7, 8), to the slot's right.
    struct Case {
        CellCode carried;
        CellCode right;
        const char* words;
    };
    const Case cases[] = {
        {LinkRight | LinkDown, LinkLeft | LinkDown, "The carried tile here: right meets a pipe, down open."},
        {LinkRight | LinkDown, LinkDown, "The carried tile here: right does not meet: no pipe there, down open."},
        {LinkDown, LinkLeft, "The carried tile here: down open, a pipe from right is not met."},
        {0, CellSlot, "The carried tile has no pipes."},
    };
    for (const Case& c : cases) {
        GameState game = Game();
        game.Dragging = true;
        game.HeldTile = c.carried;
        // Only the right neighbour changes. Below (7, 7) is the slot at (8, 7), which counts as
        // open. In the third case the neighbour's left pipe points into the slot, but the carried
        // tile has no right pipe to meet it.
        game.Board[7][8] = c.right;
        EXPECT_EQ(S(FitText(game, 7, 7)), c.words) << int(c.carried) << " beside " << int(c.right);
    }
    // With nothing carried there is nothing to fit, so the words are empty.
    GameState idle = Game();
    EXPECT_EQ(S(FitText(idle, 7, 7)), "") << "nothing carried";
}

TEST(BoardStatus, NeighboursStatusEdgeAndNothingToFind) {
    GameState game = Game();
    // Neighbours are read above, right, below, left. From (3, 4) the tile at (2, 4) lies above.
    EXPECT_EQ(
        S(NeighboursText(game, 3, 4)),
        "Around row 4, column 5: above, tile with pipes right and down; right, empty; below, empty; left, empty.");
    // At (0, 15), the top-right corner, both above and right fall off the board.
    EXPECT_EQ(S(NeighboursText(game, 0, 15)),
              "Around row 1, column 16: above, off the board; right, off the board; below, empty; left, empty.");
    // The status leads with the count of tiles left, then gives the cursor cell's report.
    EXPECT_EQ(S(StatusReport(game, 7, 7)),
              "2 tiles left outside the play area. Cursor on row 8, column 8: empty slot, in the play area.");
    // EdgeText puts "Edge of the board." before the cell's own report.
    EXPECT_EQ(S(EdgeText(game, 0, 0)), "Edge of the board. row 1, column 1: empty, outside the play area.");
    // The flag chooses which search came up empty: tiles outside the area, or slots inside it.
    EXPECT_EQ(S(NothingToFindText(true)), "No tile left outside the play area.");
    EXPECT_EQ(S(NothingToFindText(false)), "No empty slot in the play area.");
}

// Every tile in, but the pipes do not fit: the count of joins that do not meet.
TEST(BoardStatus, AFullAreaThatDoesNotFitSaysHowFar) {
    // The outside tiles are cleared so that only the area matters.
    GameState game = Game();
    game.Board[2][4] = game.Board[3][4] = CellBlank;
    game.Board[7][7] = LinkRight;
    game.Board[7][8] = LinkLeft;
    game.Board[8][7] = LinkUp;
    game.Board[8][8] = LinkUp;
    game.Remain = 0;
    // Row 7's right and left pipes meet. Both up pipes on row 8 reach row-7 tiles that have no
    // down pipe, which makes 2 joins that do not meet.
    EXPECT_EQ(S(TilesLeftText(game)), "Every tile is in, but 2 joins do not meet.");
    // Once row 8 also joins right to left, every join meets, and the words fall back to the plain
    // count, even at zero.
    game.Board[8][7] = LinkRight;
    game.Board[8][8] = LinkLeft;
    EXPECT_EQ(S(TilesLeftText(game)), "0 tiles left outside the play area.") << "all joins meet: no such words";
}

TEST(BoardStatus, PickDropAndRefusal) {
    GameState before = Game();
    GameState carrying = before;
    carrying.Board[2][4] = CellBlank;
    carrying.HeldTile = LinkRight | LinkDown;
    carrying.Dragging = true;
    carrying.Remain = 1;
    // PressText compares the two states: the tile gone from the pressed cell, with Dragging now
    // set, is told as a pick-up along with the new count.
    EXPECT_EQ(S(PressText(before, carrying, 2, 4)),
              "Picked up tile with pipes right and down from row 3, column 5. 1 tile left outside the play area.");
    // With both states the same, nothing was lifted, and the cell's words come without the
    // play-area part.
    EXPECT_EQ(S(PressText(before, before, 0, 0)), "Nothing to pick up: row 1, column 1: empty.");
    // The last tile with pipes, lifted: nothing lies outside, yet one is to place.
    GameState last = carrying;
    last.Remain = 0;
    // Remain at 0 while carrying replaces the count with the last-tile words.
    EXPECT_EQ(S(PressText(before, last, 2, 4)),
              "Picked up tile with pipes right and down from row 3, column 5. The last tile to place is in hand.");
    EXPECT_EQ(S(StatusReport(last, 2, 4)),
              "The last tile to place is in hand. Carrying tile with pipes right and down. Cursor on row 3, column "
              "5: empty, outside the play area.");

    // Both states the same while carrying means a refused drop. The words name what lies there,
    // and a row of -1 is off the board; the carried tile is repeated at the end.
    EXPECT_EQ(S(ReleaseText(carrying, carrying, 3, 4)),
              "Cannot drop here: tile with pipe up lies on row 4, column 5. Carrying tile with pipes right and down.");
    EXPECT_EQ(S(ReleaseText(carrying, carrying, -1, 4)),
              "Cannot drop here: off the board. Carrying tile with pipes right and down.");

    GameState dropped = carrying;
    dropped.Dragging = false;
    dropped.Board[7][7] = carrying.HeldTile;
    EXPECT_EQ(S(ReleaseText(carrying, dropped, 7, 7)),
              "Put down tile with pipes right and down on row 8, column 8. 1 tile left outside the play area.");
    // With nothing carried before, a release says nothing.
    EXPECT_EQ(S(ReleaseText(before, before, 7, 7)), "") << "nothing carried, nothing to say";
}

TEST(BoardStatus, ResultsAndTheirTakingOff) {
    GameState finished = Game();
    // A result is held in Remain itself, as ResultPerfect or ResultClear.
    finished.Remain = ResultPerfect;
    EXPECT_EQ(S(ResultText(finished)),
              "Perfect!! The tiles lie as they were built. Press Enter or double-click for a new game.");
    finished.Remain = ResultClear;
    EXPECT_EQ(S(ResultText(finished)), "CLEAR!! Every pipe fits. Press Enter or double-click for a new game.");
    // Once a result is set, there is no count of tiles left to tell.
    EXPECT_EQ(S(TilesLeftText(finished)), "");

    GameState carrying = finished;
    carrying.Remain = 0;
    carrying.Dragging = true;
    carrying.HeldTile = 0;
    // Remain going from a result to 0 on a pick-up is told first as the result being taken off.
    EXPECT_EQ(
        S(PressText(finished, carrying, 7, 7)),
        "Result taken off. Picked up tile without pipes from row 8, column 8. 0 tiles left outside the play area.");

    GameState won = carrying;
    won.Dragging = false;
    won.Remain = ResultPerfect;
    // A drop that sets a result ends with that result's words.
    EXPECT_EQ(S(ReleaseText(carrying, won, 7, 7)),
              "Put down tile without pipes on row 8, column 8. Perfect!! The tiles lie as they were built. Press "
              "Enter or double-click for a new game.");
}

TEST(BoardStatus, NewGameUndoAndRedoSayWhatMoved) {
    GameState game = Game();
    game.AreaWidth = 3;
    // The area is read as AreaWidth by AreaHeight, here 3 by 2.
    EXPECT_EQ(S(NewGameText(game)), "New game: play area 3 by 2. 2 tiles left outside the play area.");

    GameState before = Game();
    GameState after = before;
    after.Board[2][4] = CellBlank;
    after.Board[7][7] = LinkRight | LinkDown;
    after.Remain = 1;
    // Both RedoText and UndoText take the state left and the state reached, and find the moved
    // tile by comparing boards. The move is told from its cell in the first state to its cell in
    // the second.
    EXPECT_EQ(S(RedoText(before, after)),
              "Redone: tile with pipes right and down moved from row 3, column 5 to row 8, column 8. 1 tile left "
              "outside the play area.");
    EXPECT_EQ(S(UndoText(after, before)),
              "Undone: tile with pipes right and down moved from row 8, column 8 to row 3, column 5. 2 tiles left "
              "outside the play area.");
    // The boards match but the area widths differ, 3 against 2. No tile move is found, and the
    // undo is told as a return to the game with the second state's area.
    EXPECT_EQ(S(UndoText(game, before)), "Undone: a game with play area 2 by 2. 2 tiles left outside the play area.");

    GameState carrying = after;
    carrying.Dragging = true;
    carrying.HeldTile = LinkUp;
    carrying.PickRow = 3;
    carrying.PickCol = 4;
    // PutBackText reads PickRow and PickCol, the cell the carried tile returns to.
    EXPECT_EQ(S(PutBackText(carrying)), "Put back tile with pipe up on row 4, column 5.");
    EXPECT_EQ(S(NothingToUndoText()), "Nothing to undo.");
}

// The solve moves every tile at once: its undo and redo say so, also on a
// finished board, where it swaps tiles between the play area's own cells.
TEST(BoardStatus, UndoAndRedoOfTheSolveSayTheSolve) {
    GameState before = Game();
    GameState solved = before;
    solved.Board[2][4] = solved.Board[3][4] = CellBlank;
    solved.Board[7][7] = LinkRight | LinkDown;
    solved.Board[8][7] = LinkUp;
    solved.Remain = ResultPerfect;
    // Two tiles changing place at once is told as the solve, with the count of tiles moved.
    EXPECT_EQ(S(UndoText(solved, before)),
              "Undone: the solve; 2 tiles back where they were. 2 tiles left outside the play area.");
    EXPECT_EQ(S(RedoText(before, solved)),
              "Redone: the solve; 2 tiles laid where they were built. Perfect!! The tiles lie as they were built. "
              "Press Enter or double-click for a new game.");

    GameState clear = solved;
    // Swapping two area tiles leaves nothing outside in either state. The two changed cells are
    // still told as the solve, followed by the result of the state reached.
    std::swap(clear.Board[7][7], clear.Board[8][7]);
    clear.Remain = ResultClear;
    EXPECT_EQ(S(UndoText(solved, clear)),
              "Undone: the solve; 2 tiles back where they were. CLEAR!! Every pipe fits. Press Enter or double-click "
              "for a new game.");
}

// A time in whole seconds, in words a reader says well; one of a thing is
// said without a plural.
TEST(BoardStatus, TimeAndMovesInWords) {
    using std::chrono::milliseconds;
    // Time is cut to whole seconds, so 1999 ms is 1 second. Minutes keep a seconds part even when
    // it is 0, and a negative time reads as 0 seconds.
    const struct {
        milliseconds elapsed;
        std::uint32_t moves;
        const char* said;
    } cases[] = {
        {milliseconds(0), 0, "Time 0 seconds, 0 moves."},
        {milliseconds(1999), 1, "Time 1 second, 1 move."},
        {milliseconds(65000), 12, "Time 1 minute 5 seconds, 12 moves."},
        {milliseconds(120000), 2, "Time 2 minutes 0 seconds, 2 moves."},
        {milliseconds(3661000), 100, "Time 1 hour 1 minute 1 second, 100 moves."},
        {milliseconds(-5), 0, "Time 0 seconds, 0 moves."},
    };
    // The same function supplies both the time and the move count, each with its singular form.
    for (const auto& c : cases) EXPECT_EQ(S(TallyText(c.elapsed, c.moves)), c.said);
}

}  // namespace
}  // namespace flumox
