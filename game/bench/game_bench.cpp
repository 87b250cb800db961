#include <benchmark/benchmark.h>

#include "game/generator.h"
#include "game/moves.h"

namespace flumox {
namespace {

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
BENCHMARK(BM_NewGame)->Arg(2)->Arg(5)->Arg(8);

// A completed 8 x 8 layout: the judge scans every side and finds all matched.
void BM_JudgeCompleted8x8(benchmark::State& state) {
    GameState game = Sized(8);
    EngineRandomSource random(2);
    NullBoardView view;
    NewGame(game, random, view);
    game.Board = game.Answer;
    for (auto _ : state) {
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
    for (int row = 0; row < BoardSize && !game.Dragging; ++row)
        for (int col = 0; col < BoardSize && !game.Dragging; ++col)
            if (IsTile(game.Board[row][col])) PickUp(game, view, col * 20 + 10, row * 20 + 10);
    double x = 0;
    for (auto _ : state) {
        x = x > 300 ? 0 : x + 7.25;
        DragTo(game, view, x, 150.5);
        benchmark::DoNotOptimize(game.DragCol);
    }
}
BENCHMARK(BM_DragStep);

}  // namespace
}  // namespace flumox
