#include "store/save_text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "store/board_row.h"
#include "store/number_text.h"
#include "store/save_lines.h"

namespace flumox {
namespace {

// An edge as the float the file holds. Kept well inside the range that the
// reader accepts, so a window that reports a wild position can never make the
// file unreadable; NaN, which no position is, becomes 0.
constexpr double FarthestEdgeTwips = 1e9;

float EdgeForFile(double twips) {
    if (std::isnan(twips)) return 0.0f;
    return static_cast<float>(std::clamp(twips, -FarthestEdgeTwips, FarthestEdgeTwips));
}

void AppendLine(std::string& text, std::string_view line) {
    text += line;
    text += "\r\n";
}

std::optional<std::int32_t> NextNumber(SaveLineReader& lines, NumberRange range) { return lines.NextNumber(range); }

std::optional<std::int16_t> NextInt16(SaveLineReader& lines) {
    const auto number = NextNumber(lines, Int16Range);
    return number ? std::optional<std::int16_t>(static_cast<std::int16_t>(*number)) : std::nullopt;
}

// -1 would mean "no entry chosen"; the program never writes it, and a list
// left without a choice would leave its size at whatever was there before.
std::optional<int> NextChoice(SaveLineReader& lines, ChoiceList list) {
    const auto index = NextNumber(lines, Int16Range);
    return index && IsEntryOf(list, *index) ? index : std::nullopt;
}

std::optional<Grid> NextGrid(SaveLineReader& lines) {
    Grid grid{};
    for (auto& row : grid) {
        const auto line = lines.NextLine(row.size());  // characters after the 16th are ignored
        const auto cells = line ? ReadBoardRow(*line) : std::nullopt;
        if (!cells) return std::nullopt;
        row = *cells;
    }
    return grid;
}

// Each value is kept as soon as its line is read, so that what came before a
// damaged line is there for the caller, who keeps some of it.
bool ReadAll(SaveLineReader& lines, SavedGame& saved) {
    for (ChoiceList list : ChoiceLists)
        if (!(saved.choices[SlotOf(list)] = NextChoice(lines, list))) return false;
    if (!(saved.leftTwips = NextNumber(lines, Int32Range))) return false;
    if (!(saved.topTwips = NextNumber(lines, Int32Range))) return false;
    if (!(saved.remain = NextInt16(lines))) return false;
    // No range test: the layout brings the cell size into its bounds afterwards.
    if (!(saved.cellSize = NextInt16(lines))) return false;
    if (!(saved.board = NextGrid(lines))) return false;
    return static_cast<bool>(saved.answer = NextGrid(lines));
}

}  // namespace

std::string FormatSave(const SaveValues& values) {
    std::string text;
    for (int index : values.choices) AppendLine(text, FormatInteger(index));
    AppendLine(text, FormatReal(EdgeForFile(values.leftTwips)));
    AppendLine(text, FormatReal(EdgeForFile(values.topTwips)));
    AppendLine(text, FormatInteger(values.remain));
    AppendLine(text, FormatInteger(values.cellSize));
    for (const auto& row : values.board) AppendLine(text, FormatBoardRow(row));
    for (const auto& row : values.answer) AppendLine(text, FormatBoardRow(row));
    return text;
}

SavedGame ReadSave(std::istream& in) {
    SaveLineReader lines(in);
    SavedGame saved;
    saved.complete = ReadAll(lines, saved);
    return saved;
}

}  // namespace flumox
