#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "game/board_view.h"
#include "game/game_state.h"
#include "game/random_source.h"

namespace flumox {

// Everything a step changes that must come back exactly: the two grids, the
// count or result, the sizes and the bounds derived from them. A carried tile
// never is part of it (see TakeSnapshot).
struct GameSnapshot {
    Grid Board{};
    Grid Answer{};
    std::int16_t Remain = 0;
    std::uint8_t AreaWidth = 0;
    std::uint8_t AreaHeight = 0;
    std::int16_t AreaLeft = 0;
    std::int16_t AreaRight = 0;
    std::int16_t AreaTop = 0;
    std::int16_t AreaBottom = 0;

    bool operator==(const GameSnapshot&) const = default;
};

// The game as it would stand with a carried tile back on its pick cell; the
// game itself is left as it is.
GameSnapshot TakeSnapshot(const GameState& game);

// Puts a snapshot back; a carried tile is dropped with the board it belonged to.
void RestoreSnapshot(GameState& game, const GameSnapshot& snapshot);

// The play-area sizes a restored game has, for the window's size lists.
struct AreaSizes {
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    bool operator==(const AreaSizes&) const = default;
};

// The session's undo and redo. A step is a completed move (a tile put down on
// another cell than the one it was lifted from) or a new game by any route; a
// step holds the game before and after it. A pick that has not been put down
// yet is no step: its "before" waits in the history (taken at the press,
// before PickUp changes anything, so that a result the pick takes off comes
// back on undo) until the release completes the move or puts the tile back.
class UndoHistory {
public:
    // Steps kept: the oldest are dropped beyond this, about 1 KB each.
    static constexpr std::size_t DefaultCapacity = 1000;

    explicit UndoHistory(std::size_t capacity = DefaultCapacity);

    // A step from two snapshots; clears what could be redone.
    void Record(const GameSnapshot& before, const GameSnapshot& after);

    // The game before whatever the caller is about to do: while a tile is
    // carried, the game as it was at the press that lifted it.
    GameSnapshot Before(const GameState& game) const;

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    std::size_t UndoCount() const { return done_; }
    std::size_t RedoCount() const { return steps_.size() - done_; }
    std::size_t Capacity() const { return capacity_; }
    void Clear();

    // Take back the last step, or do again the last one taken back. A tile
    // carried at that moment goes back to its pick cell instead. Both redraw the
    // board and return the sizes now in force; nothing when nothing changed.
    std::optional<AreaSizes> Undo(GameState& game, BoardView& view);
    std::optional<AreaSizes> Redo(GameState& game, BoardView& view);

    // The move rules with the bookkeeping of steps: a press that lifts a tile
    // keeps the game before it; a release that puts it down on another cell
    // records the step.
    void PickUp(GameState& game, BoardView& view, double x, double y);
    void Drop(GameState& game, BoardView& view, double x, double y);

    // NewGame as one step: the sizes are set, then dealt. The window's lists
    // call this with the size just chosen, START and Enter with the sizes as
    // they are; a double-click after a result goes to RestartIfFinished.
    void NewGame(GameState& game, RandomSource& random, BoardView& view, std::uint8_t width, std::uint8_t height);
    void RestartIfFinished(GameState& game, RandomSource& random, BoardView& view);

    // Solve as one step, taken back whole: its "before" is the game as it
    // was before a carried tile was lifted. False when nothing changed.
    bool Solve(GameState& game, BoardView& view);

private:
    struct Step {
        GameSnapshot before;
        GameSnapshot after;
    };

    // Ends a carry in progress; true when it changed the game.
    bool CancelCarry(GameState& game);

    std::size_t capacity_;
    std::deque<Step> steps_;
    std::size_t done_ = 0;              // steps_[0..done_) can be undone, the rest redone
    std::optional<GameSnapshot> pick_;  // the game at the press of the carry in progress
};

// True when a release ended a carry on another cell than the pick cell:
// `wasDragging` is Dragging before Drop ran, (row, col) the release's cell.
bool CompletedMove(const GameState& game, bool wasDragging, int row, int col);

}  // namespace flumox
