/*
 * Times the game's core operations with Google Benchmark: dealing a game at three area sizes,
 * judging a finished 8 x 8 layout, one drag step, an undo and redo pair, and two cursor moves.
 * Each benchmark deals its game with a fixed seed and draws through a NullBoardView, so no drawing
 * is timed. DoNotOptimize keeps the compiler from dropping work whose result is otherwise unused.
 */
#include <benchmark/benchmark.h>

#include "game/cursor.h"
#include "game/generator.h"
#include "game/history.h"
#include "game/moves.h"

namespace flumox {
namespace {

// Only the cell size and the area sizes are set, since NewGame derives the area bounds from the
// sizes; with CellSize 20, col * 20 + 10 below is a cell's centre pixel.
GameState Sized(int size) {
    GameState game;
    game.CellSize = 20;
    game.AreaWidth = game.AreaHeight = static_cast<std::uint8_t>(size);
    return game;
}

void BM_NewGame(benchmark::State& state) {
    GameState game = Sized(static_cast<int>(state.range(0)));
    EngineRandomSource random(1);
    NullBoardView view;
    for (auto _ : state) {
        NewGame(game, random, view);
        benchmark::DoNotOptimize(game.Board);
    }
}
// The smallest, a middle and the largest area size.
BENCHMARK(BM_NewGame)->Arg(2)->Arg(5)->Arg(8);

// A completed 8 x 8 layout: the judge scans every side and finds all matched.
void BM_JudgeCompleted8x8(benchmark::State& state) {
    GameState game = Sized(8);
    EngineRandomSource random(2);
    NullBoardView view;
    NewGame(game, random, view);
    game.Board = game.Answer;
    for (auto _ : state) {
        // Remain goes back to 0 before every judgement, as Solve does, so each pass judges from
        // the same start and not from the result the last pass left.
        game.Remain = 0;
        Judge(game, view);
        benchmark::DoNotOptimize(game.Remain);
    }
}
BENCHMARK(BM_JudgeCompleted8x8);

void BM_DragStep(benchmark::State& state) {
    GameState game = Sized(8);
    EngineRandomSource random(3);
    NullBoardView view;
    NewGame(game, random, view);
    // Presses on each tile in scan order until one is lifted; for a tile at row 3, col 5 the press
    // is at x 110, y 70.
    for (int row = 0; row < BoardSize && !game.Dragging; ++row)
        for (int col = 0; col < BoardSize && !game.Dragging; ++col)
            if (IsTile(game.Board[row][col])) PickUp(game, view, col * 20 + 10, row * 20 + 10);
    double x = 0;
    for (auto _ : state) {
        // x sweeps 0, 7.25, 14.5 and so on, back to 0 once past 300, so the drag crosses cells at
        // fractional pixels.
        x = x > 300 ? 0 : x + 7.25;
        DragTo(game, view, x, 150.5);
        benchmark::DoNotOptimize(game.DragCol);
    }
}
BENCHMARK(BM_DragStep);

// One undo and one redo of a move in an 8 x 8 game, each restoring a snapshot;
// the figure is per pair.
void BM_UndoRedoStep(benchmark::State& state) {
    GameState game = Sized(8);
    EngineRandomSource random(4);
    NullBoardView view;
    NewGame(game, random, view);
    UndoHistory history;
    // Moves the first tile outside the area onto the area's top-left cell through the history; a
    // refused drop records nothing and the search goes on.
    for (int row = 0; row < BoardSize && !history.CanUndo(); ++row)
        for (int col = 0; col < BoardSize && !history.CanUndo(); ++col)
            if (IsTile(game.Board[row][col]) && !IsInsideArea(game, row, col)) {
                history.PickUp(game, view, col * 20 + 10, row * 20 + 10);
                history.Drop(game, view, game.AreaLeft * 20 + 10, game.AreaTop * 20 + 10);
            }
    for (auto _ : state) {
        // Undo then redo, so each pass ends on the same game it started from.
        history.Undo(game, view);
        history.Redo(game, view);
        benchmark::DoNotOptimize(game.Board);
    }
}
BENCHMARK(BM_UndoRedoStep);

// An arrow step and a jump to the next tile outside, as one keystroke each.
void BM_CursorStep(benchmark::State& state) {
    GameState game = Sized(8);
    EngineRandomSource random(5);
    NullBoardView view;
    NewGame(game, random, view);
    CursorCell cursor;
    for (auto _ : state) {
        cursor = MoveCursor(cursor, CursorMove::Right);
        // value_or keeps the cursor where it is when no tile outside is left.
        cursor = NextTileOutside(game, cursor).value_or(cursor);
        benchmark::DoNotOptimize(cursor);
    }
}
BENCHMARK(BM_CursorStep);

}  // namespace
}  // namespace flumox
