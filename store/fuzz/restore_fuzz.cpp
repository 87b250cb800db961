// Feeds arbitrary bytes to the save-file reader. Beyond not crashing, every
// input must be read up to one point and no further, with list positions that
// name entries, and a save read whole must write to a text that reads back to
// the very same text again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "store/fuzz/save_digest.h"
#include "store/save_text.h"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "restore_fuzz: %s\n", what);
    std::abort();
}

flumox::SavedGame Read(const std::string& text) {
    std::istringstream in(text);
    return flumox::ReadSave(in);
}

// The values in the file's order: once one is missing, all after it are.
void RequireReadUpToOnePoint(const flumox::SavedGame& saved) {
    const bool present[] = {saved.choices[0].has_value(), saved.choices[1].has_value(), saved.choices[2].has_value(),
                            saved.leftTwips.has_value(),  saved.topTwips.has_value(),   saved.remain.has_value(),
                            saved.cellSize.has_value(),   saved.board.has_value(),      saved.answer.has_value()};
    bool missing = false;
    for (bool here : present) {
        Require(!(missing && here), "a value read after a failure");
        missing |= !here;
    }
    Require(saved.complete == !missing, "complete does not match what was read");
    for (flumox::ChoiceList list : flumox::ChoiceLists) {
        const auto index = saved.Choice(list);
        Require(!index || flumox::IsEntryOf(list, *index), "a list position that names no entry");
    }
}

flumox::SaveValues ValuesOf(const flumox::SavedGame& saved) {
    flumox::SaveValues values;
    for (flumox::ChoiceList list : flumox::ChoiceLists) values.choices[flumox::SlotOf(list)] = *saved.Choice(list);
    values.leftTwips = *saved.leftTwips;
    values.topTwips = *saved.topTwips;
    values.remain = *saved.remain;
    values.cellSize = *saved.cellSize;
    values.board = *saved.board;
    values.answer = *saved.answer;
    return values;
}

}  // namespace

// What an input reads as, for comparing runs of the corpus: a save read whole
// with a digest of what it holds; any other just as "fallback", since what the
// window then deals is no business of the reader (the window's own tests
// replay the corpus through the fallback and compare the recorded digests).
std::string DescribeRestore(std::string_view bytes) {
    const flumox::SavedGame saved = Read(std::string(bytes));
    if (!saved.complete) return "fallback";
    return "restored " + flumox::SaveDigest(flumox::FormatSave(ValuesOf(saved)));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const flumox::SavedGame first = Read(std::string(reinterpret_cast<const char*>(data), size));
    RequireReadUpToOnePoint(first);
    if (!first.complete) return 0;
    const std::string saved = flumox::FormatSave(ValuesOf(first));
    const flumox::SavedGame second = Read(saved);
    Require(second.complete, "a restored game saved to an unreadable file");
    Require(flumox::FormatSave(ValuesOf(second)) == saved, "save and restore disagree");
    return 0;
}
