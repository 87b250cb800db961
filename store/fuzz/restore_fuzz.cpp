// Feeds arbitrary bytes to the save-file reader. Beyond not crashing, every
// input must either restore fully or end in the default game, and a restored
// game must save to a text that restores to the very same text again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "game/random_source.h"
#include "store/save_text.h"
#include "store/testing/fake_save_window.h"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "restore_fuzz: %s\n", what);
    std::abort();
}

struct Restored {
    flumox::GameState game;
    flumox::EngineRandomSource random{1};
    flumox::FakeSaveWindow window{game, random};
    bool complete = false;

    explicit Restored(const std::string& text) {
        game.CellSize = 20;
        std::istringstream in(text);
        complete = flumox::RestoreGameFrom(in, game, window);
    }
};

}  // namespace

// What an input reads as, for comparing runs of the corpus: whether it was
// restored whole, and a digest of everything the save would hold afterwards
// (the fallback's game is dealt from a fixed seed, so it is comparable too).
std::string DescribeRestore(std::string_view bytes) {
    const Restored restored{std::string(bytes)};
    std::uint64_t digest = 14695981039346656037ull;  // FNV-1a
    for (unsigned char byte : flumox::FormatSave(restored.game, restored.window)) {
        digest ^= byte;
        digest *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
    return std::string(restored.complete ? "restored " : "fallback ") + hex;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Restored first(std::string(reinterpret_cast<const char*>(data), size));
    if (!first.complete) {
        Require(first.window.selected == std::array<int, 3>{0, 1, 1}, "fallback left other list choices");
        Require(first.game.AreaWidth == 3 && first.game.AreaHeight == 3, "fallback dealt no 3 x 3 game");
        return 0;
    }
    const std::string saved = flumox::FormatSave(first.game, first.window);
    const Restored second(saved);
    Require(second.complete, "a restored game saved to an unreadable file");
    Require(flumox::FormatSave(second.game, second.window) == saved, "save and restore disagree");
    return 0;
}
