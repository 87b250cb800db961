/*
 * Snapshots and the undo history built on them. TakeSnapshot settles a carried tile on a copy and
 * keeps only the fields in CopyKeptFields; RestoreSnapshot writes them back and ends any carry.
 * UndoHistory wraps the move rules, NewGame, RestartIfFinished and Solve: each takes a "before"
 * snapshot, runs the flumox:: operation, and records a step only when the game changed. steps_ and
 * done_ hold a bounded list and a position in it.
 */
#include "game/history.h"

#include <algorithm>

#include "game/assist.h"
#include "game/generator.h"
#include "game/moves.h"
#include "game/pixel.h"

namespace flumox {

namespace {

// The fields a snapshot keeps, which GameState and GameSnapshot name alike:
// one list for both directions.
template <typename From, typename To>
void CopyKeptFields(const From& from, To& to) {
    to.Board = from.Board;
    to.Answer = from.Answer;
    to.Remain = from.Remain;
    to.AreaWidth = from.AreaWidth;
    to.AreaHeight = from.AreaHeight;
    to.AreaLeft = from.AreaLeft;
    to.AreaRight = from.AreaRight;
    to.AreaTop = from.AreaTop;
    to.AreaBottom = from.AreaBottom;
}

}  // namespace

GameSnapshot TakeSnapshot(const GameState& game) {
    // The copy takes the tile back, so the caller's carry stays in progress.
    GameState settled = game;
    PutBackHeldTile(settled);
    GameSnapshot snapshot;
    CopyKeptFields(settled, snapshot);
    return snapshot;
}

void RestoreSnapshot(GameState& game, const GameSnapshot& snapshot) {
    CopyKeptFields(snapshot, game);
    // Every snapshot was taken with the carried tile put back, so the restored board already holds
    // that tile.
    game.Dragging = false;
}

bool CompletedMove(const GameState& game, bool wasDragging, int row, int col) {
    // A release on the pick cell itself puts the tile back and is no step.
    return wasDragging && !game.Dragging && (row != game.PickRow || col != game.PickCol);
}

// A capacity of 0 becomes 1, so Record always keeps the newest step.
UndoHistory::UndoHistory(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void UndoHistory::Record(const GameSnapshot& before, const GameSnapshot& after) {
    // Drops the steps that could be redone: with 5 steps and done_ 3, two go before the push,
    // leaving 4.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    steps_.push_back({before, after});
    // With capacity 2 and two steps, a third is pushed, the oldest popped, and done_ stays 2.
    if (steps_.size() > capacity_) steps_.pop_front();
    done_ = steps_.size();
}

GameSnapshot UndoHistory::Before(const GameState& game) const {
    // While carrying, the game at the press, so a result the pick took off belongs to "before".
    return game.Dragging && pick_ ? *pick_ : TakeSnapshot(game);
}

void UndoHistory::Clear() {
    steps_.clear();
    done_ = 0;
    pick_.reset();
}

bool UndoHistory::CancelCarry(GameState& game) {
    // No carry: any leftover pick_ is dropped and nothing changed.
    if (!game.Dragging) {
        pick_.reset();
        return false;
    }
    // The game at the press brings back a result that the pick took off.
    if (pick_) RestoreSnapshot(game, *pick_);
    else PutBackHeldTile(game);
    pick_.reset();
    return true;
}

// One key, one step: a tile carried is put back, and that is all the key does.
std::optional<AreaSizes> UndoHistory::Undo(GameState& game, BoardView& view) {
    if (!CancelCarry(game)) {
        if (!CanUndo()) return std::nullopt;
        // done_ drops first, so the step undone is the last one done.
        RestoreSnapshot(game, steps_[--done_].before);
    }
    view.DrawBoard();
    return AreaSizes{game.AreaWidth, game.AreaHeight};
}

std::optional<AreaSizes> UndoHistory::Redo(GameState& game, BoardView& view) {
    if (!CancelCarry(game)) {
        if (!CanRedo()) return std::nullopt;
        // The step at done_ is the first one undone; done_ rises after it is read.
        RestoreSnapshot(game, steps_[done_++].after);
    }
    view.DrawBoard();
    return AreaSizes{game.AreaWidth, game.AreaHeight};
}

void UndoHistory::PickUp(GameState& game, BoardView& view, double x, double y) {
    if (game.Dragging) {
        flumox::PickUp(game, view, x, y);  // ignored by the rules; the carry's "before" stays
        return;
    }
    // Taken before the rules run, since a pick can take off a result; kept only if a tile was
    // lifted.
    GameSnapshot before = TakeSnapshot(game);
    flumox::PickUp(game, view, x, y);
    if (game.Dragging) pick_ = std::move(before);
}

void UndoHistory::Drop(GameState& game, BoardView& view, double x, double y) {
    const bool wasDragging = game.Dragging;
    flumox::Drop(game, view, x, y);
    if (!wasDragging || game.Dragging) return;  // nothing carried, or the drop was refused
    // A carry lifted without this history's PickUp has no pick_ and records no step.
    if (pick_ && CompletedMove(game, wasDragging, CellFromPixel(y, game.CellSize), CellFromPixel(x, game.CellSize)))
        Record(*pick_, TakeSnapshot(game));
    // Every drop that ended a carry clears the pick, completed move or not.
    pick_.reset();
}

void UndoHistory::NewGame(GameState& game, RandomSource& random, BoardView& view, std::uint8_t width,
                          std::uint8_t height) {
    // Taken before pick_ is cleared, so a carried tile's press-time game is what undo returns to.
    const GameSnapshot before = Before(game);
    pick_.reset();
    // Set before dealing, because NewGame derives the area bounds from these sizes.
    game.AreaWidth = width;
    game.AreaHeight = height;
    flumox::NewGame(game, random, view);
    Record(before, TakeSnapshot(game));
}

void UndoHistory::RestartIfFinished(GameState& game, RandomSource& random, BoardView& view) {
    const GameSnapshot before = Before(game);
    const bool wasResult = IsResult(game.Remain);
    flumox::RestartIfFinished(game, random, view);
    // Only a finished game deals anew, and a new game shows no result.
    if (wasResult && !IsResult(game.Remain)) Record(before, TakeSnapshot(game));
}

bool UndoHistory::Solve(GameState& game, BoardView& view) {
    const GameSnapshot before = Before(game);
    // When nothing changed, the snapshot is discarded and no step is recorded.
    if (!flumox::Solve(game, view)) return false;
    // Solve put any carried tile back, so the carry is over.
    pick_.reset();
    Record(before, TakeSnapshot(game));
    return true;
}

}  // namespace flumox
