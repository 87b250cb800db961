#pragma once

#include <QString>

#include <chrono>
#include <cstdint>

#include "game/game_state.h"

namespace flumox {

// What a screen reader says about the board: how many tiles still lie
// outside the play area, whether one is in hand, or the result.
QString BoardStatusText(const GameState& game);

// The texts of the keyboard's announcements. Rows and columns are counted
// from 1, as a player counts them.

// "row 3, column 5".
QString CellName(int row, int col);

// A cell code in words: "tile with pipes right and down", "empty slot", "empty".
QString CellCodeText(CellCode code);

// "row 3, column 5: tile with pipes right and down".
QString CellText(const GameState& game, int row, int col);

// A cell for a screen reader's cursor: "row 7, column 8: empty slot, in the
// play area." and, while a tile is carried, what its pipe ends would meet there.
QString CellReport(const GameState& game, int row, int col);

// The carried tile's pipe ends against the tiles around an empty slot of the
// play area: "Here right meets a pipe, down meets no pipe, ..."; empty when
// nothing is carried or the cell is no empty slot of the play area.
QString FitText(const GameState& game, int row, int col);

// The four cells around one: "Around row 7, column 8: above, empty; right, ..."
QString NeighboursText(const GameState& game, int row, int col);

// The status again: the result or the tiles left, the game's time and moves
// (`tally`, see TallyText), the tile carried, the cursor's cell.
QString StatusReport(const GameState& game, int row, int col, const QString& tally = {});

// A time in words for a screen reader: "1 minute 5 seconds", "2 hours 0
// minutes 3 seconds"; whole seconds.
QString DurationText(std::chrono::milliseconds elapsed);
QString DurationText(std::uint64_t elapsedMs);

// A game's clock and moves: "Time 1 minute 5 seconds, 12 moves."
QString TallyText(std::chrono::milliseconds elapsed, std::uint32_t moves);

// A cursor key at the edge of the board: "Edge of the board." and the cell.
QString EdgeText(const GameState& game, int row, int col);

// T or S went past the last cell of the board and on from the first.
QString WrappedText();

// T or S with nothing to jump to.
QString NothingToFindText(bool tiles);

// "Carrying tile with pipe up." while a tile is carried; empty otherwise.
QString CarriedText(const GameState& game);

// "9 tiles left outside the play area." (the count of tiles to place), or
// that the tile in hand is the last one.
QString TilesLeftText(const GameState& game);

// What a press did, from the game before and after it, on the cell pressed:
// "Picked up ..." (with "Result taken off." first when it was), or the cell
// alone when nothing was lifted.
QString PressText(const GameState& before, const GameState& after, int row, int col);

// What a release did: "Put down on row 3, column 5." and the tiles left or
// the result; "Cannot drop here: ..." when it was refused; empty when nothing
// was carried.
QString ReleaseText(const GameState& before, const GameState& after, int row, int col);

// "Perfect!! ..." or "CLEAR!! ..."; empty while no result is on show.
QString ResultText(const GameState& game);

// "New game: play area 3 by 3. 9 tiles left outside the play area."
QString NewGameText(const GameState& game);

// After an undo or a redo, from the game before and after it: what moved
// where (or the new game taken back or dealt again), then the status.
QString UndoText(const GameState& before, const GameState& after);
QString RedoText(const GameState& before, const GameState& after);
// Ctrl+Z while a tile is carried: it went back where it was picked up.
QString PutBackText(const GameState& before);
// Nothing to take back or to do again.
QString NothingToUndoText();
QString NothingToRedoText();

}  // namespace flumox
