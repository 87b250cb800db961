// Reading and writing the save file as start-up and shut-down do, in the
// system's temporary directory (a tmpfs on many systems; a disk elsewhere,
// where SaveGame's fsync dominates).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/board_view.h"
#include "game/generator.h"
#include "game/random_source.h"
#include "store/save_file.h"
#include "store/save_text.h"

namespace flumox {
namespace {

namespace fs = std::filesystem;

// An 8 x 8 game in style "E", as a window would hand it to the save.
SaveValues PlayedGame() {
    GameState game;
    EngineRandomSource random(3);
    NullBoardView view;
    game.AreaWidth = 8;
    game.AreaHeight = 8;
    game.CellSize = 20;
    NewGame(game, random, view);
    SaveValues values = SaveValuesOf(game);
    values.choices = {4, 6, 6};
    values.leftTwips = 1200;
    values.topTwips = 900;
    return values;
}

fs::path BenchFolder() {
    const fs::path folder = fs::temp_directory_path() / ("flumox_store_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

void BM_RestoreGameFromFile(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    const fs::path file = folder / SaveFileName;
    if (!SaveGame(PlayedGame(), file)) state.SkipWithError("cannot write the save");
    for (auto _ : state) benchmark::DoNotOptimize(RestoreGame(file));
    fs::remove_all(folder);
}
BENCHMARK(BM_RestoreGameFromFile);

void BM_SaveGameToFile(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    const fs::path file = folder / SaveFileName;
    const SaveValues played = PlayedGame();
    for (auto _ : state) {
        if (!SaveGame(played, file)) state.SkipWithError("cannot write the save");
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveGameToFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace flumox
