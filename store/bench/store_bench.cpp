// Reading and writing the save file as start-up and shut-down do, in the
// system's temporary directory (a tmpfs on many systems; a disk elsewhere,
// where SaveGame's fsync dominates).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/random_source.h"
#include "store/save_file.h"
#include "store/save_text.h"
#include "store/testing/fake_save_window.h"

namespace flumox {
namespace {

namespace fs = std::filesystem;

// The game shut-down would save: lists at indices 4, 6 and 6, the window at 1200, 900, and a fixed
// seed of 3, so that every run saves and restores the same game.
struct Played {
    GameState game;
    EngineRandomSource random{3};
    FakeSaveWindow window{game, random};

    Played() {
        game.CellSize = 20;
        window.SelectIndex(ChoiceList::Type, 4);
        window.SelectIndex(ChoiceList::Width, 6);
        window.SelectIndex(ChoiceList::Height, 6);
        window.left = 1200;
        window.top = 900;
    }
};

// One folder per process, so runs side by side never share a save file; create_directories does
// not fail when the folder already exists.
fs::path BenchFolder() {
    const fs::path folder = fs::temp_directory_path() / ("flumox_store_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

void BM_RestoreGameFromFile(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    const fs::path file = folder / SaveFileName;
    const Played played;
    // The file is written once, outside the timed loop; each iteration then restores into a
    // freshly built Played, so no restored state carries over, and that construction is timed
    // along with the read.
    if (!SaveGame(played.game, played.window, file)) state.SkipWithError("cannot write the save");
    for (auto _ : state) {
        Played next;
        benchmark::DoNotOptimize(RestoreGame(next.game, next.window, file));
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_RestoreGameFromFile);

void BM_SaveGameToFile(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    const fs::path file = folder / SaveFileName;
    const Played played;
    for (auto _ : state) {
        // Every iteration writes the whole file again over the previous one, so the cost measured
        // is one full save each time.
        if (!SaveGame(played.game, played.window, file)) state.SkipWithError("cannot write the save");
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveGameToFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace flumox
