// The words a screen reader hears about the board; no window needed.
#include <gtest/gtest.h>

#include <string>

#include "ui/board/board_status.h"

namespace flumox {
namespace {

std::string S(const QString& text) { return text.toStdString(); }

struct CodeCase {
    CellCode code;
    const char* words;
};

TEST(BoardStatus, CellCodesInWords) {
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
    for (const CodeCase& c : cases) EXPECT_EQ(S(CellCodeText(c.code)), c.words) << int(c.code);
}

// Every tile names exactly the sides its link bits carry.
TEST(BoardStatus, EveryTileNamesItsOwnSides) {
    const char* sides[] = {"right", "down", "left", "up"};
    for (CellCode code = 0; code <= LastTile; ++code) {
        const std::string words = S(CellCodeText(code));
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
    for (auto& row : game.Board) row.fill(CellBlank);
    game.Board[7][7] = game.Board[7][8] = game.Board[8][7] = game.Board[8][8] = CellSlot;
    game.Board[2][4] = LinkRight | LinkDown;
    game.Board[3][4] = LinkUp;
    game.Remain = 2;
    return game;
}

TEST(BoardStatus, CursorNamesTheCellCountedFromOne) {
    GameState game = Game();
    EXPECT_EQ(S(CursorText(game, 2, 4)),
              "row 3, column 5: tile with pipes right and down. 2 tiles left outside the play area.");
    EXPECT_EQ(S(CursorText(game, 7, 8)), "row 8, column 9: empty slot. 2 tiles left outside the play area.");
    game.Dragging = true;
    game.HeldTile = LinkUp;
    game.Remain = 1;
    EXPECT_EQ(S(CursorText(game, 0, 0)),
              "row 1, column 1: empty. Carrying tile with pipe up. 1 tile left outside the play area.");
}

TEST(BoardStatus, PickDropAndRefusal) {
    GameState before = Game();
    GameState carrying = before;
    carrying.Board[2][4] = CellBlank;
    carrying.HeldTile = LinkRight | LinkDown;
    carrying.Dragging = true;
    carrying.Remain = 1;
    EXPECT_EQ(S(PressText(before, carrying, 2, 4)),
              "Picked up tile with pipes right and down from row 3, column 5. 1 tile left outside the play area.");
    EXPECT_EQ(S(PressText(before, before, 0, 0)), "row 1, column 1: empty.");

    EXPECT_EQ(S(ReleaseText(carrying, carrying, 3, 4)),
              "Cannot drop here: tile with pipe up lies on row 4, column 5. Carrying tile with pipes right and down.");
    EXPECT_EQ(S(ReleaseText(carrying, carrying, -1, 4)),
              "Cannot drop here: off the board. Carrying tile with pipes right and down.");

    GameState dropped = carrying;
    dropped.Dragging = false;
    dropped.Board[7][7] = carrying.HeldTile;
    EXPECT_EQ(S(ReleaseText(carrying, dropped, 7, 7)),
              "Put down tile with pipes right and down on row 8, column 8. 1 tile left outside the play area.");
    EXPECT_EQ(S(ReleaseText(before, before, 7, 7)), "") << "nothing carried, nothing to say";
}

TEST(BoardStatus, ResultsAndTheirTakingOff) {
    GameState finished = Game();
    finished.Remain = ResultPerfect;
    EXPECT_EQ(S(ResultText(finished)), "Perfect!! The tiles lie as they were built. Press Enter for a new game.");
    finished.Remain = ResultClear;
    EXPECT_EQ(S(ResultText(finished)), "CLEAR!! Every pipe fits. Press Enter for a new game.");
    EXPECT_EQ(S(TilesLeftText(finished)), "");

    GameState carrying = finished;
    carrying.Remain = 0;
    carrying.Dragging = true;
    carrying.HeldTile = 0;
    EXPECT_EQ(
        S(PressText(finished, carrying, 7, 7)),
        "Result taken off. Picked up tile without pipes from row 8, column 8. 0 tiles left outside the play area.");

    GameState won = carrying;
    won.Dragging = false;
    won.Remain = ResultPerfect;
    EXPECT_EQ(S(ReleaseText(carrying, won, 7, 7)),
              "Put down tile without pipes on row 8, column 8. Perfect!! The tiles lie as they were built. Press "
              "Enter for a new game.");
    EXPECT_EQ(S(UndoText(won)), "Undone. Perfect!! The tiles lie as they were built. Press Enter for a new game.");
}

TEST(BoardStatus, NewGameAndUndo) {
    GameState game = Game();
    game.AreaWidth = 3;
    EXPECT_EQ(S(NewGameText(game)), "New game: play area 3 by 2. 2 tiles left outside the play area.");
    EXPECT_EQ(S(RedoText(game)), "Redone. 2 tiles left outside the play area.");
}

// The description after a step says the step first and then only what of the
// board's status it left out.
TEST(BoardStatus, AnnouncedStatusAddsOnlyWhatWasNotSaid) {
    GameState game = Game();
    EXPECT_EQ(S(AnnouncedStatus("row 1, column 1: empty.", game)),
              "row 1, column 1: empty. 2 tiles left outside the play area.");
    EXPECT_EQ(S(AnnouncedStatus(CursorText(game, 0, 0), game)), S(CursorText(game, 0, 0)));

    game.Dragging = true;
    game.HeldTile = LinkUp;
    game.Remain = 1;
    EXPECT_EQ(S(AnnouncedStatus("Picked up tile with pipe up. 1 tile left outside the play area.", game)),
              "Picked up tile with pipe up. 1 tile left outside the play area. One tile in hand.");
    EXPECT_EQ(S(AnnouncedStatus(CursorText(game, 0, 0), game)), S(CursorText(game, 0, 0)));

    game.Dragging = false;
    game.Remain = ResultClear;
    EXPECT_EQ(S(AnnouncedStatus("Put down. " + ResultText(game), game)), "Put down. " + S(ResultText(game)));
    EXPECT_EQ(S(AnnouncedStatus("Redone.", game)), "Redone. CLEAR!! Every pipe fits. Double-click for a new game.");
}

}  // namespace
}  // namespace flumox
