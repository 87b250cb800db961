#include "store/save_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "store/board_row.h"
#include "store/number_text.h"
#include "store/save_lines.h"

namespace flumox {
namespace {

// In the order they are written and restored: the style is applied first, and
// the size lists deal the games that the saved values then overwrite.
constexpr std::array<ChoiceList, 3> SavedLists{ChoiceList::Type, ChoiceList::Width, ChoiceList::Height};

constexpr std::array<std::pair<ChoiceList, int>, 3> DefaultChoices{{
    {ChoiceList::Type, 0},    // style "A"
    {ChoiceList::Width, 1},   // width "3"
    {ChoiceList::Height, 1},  // height "3"
}};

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

std::optional<std::int32_t> NextNumber(SaveLineReader& lines, NumberRange range) {
    return lines.NextNumber(range);
}

// -1 would mean "no entry chosen"; the program never writes it, and a list
// left without a choice would leave its size at whatever was there before.
bool RestoreChoice(SaveLineReader& lines, SaveWindow& window, ChoiceList list) {
    const auto index = NextNumber(lines, Int16Range);
    return index && *index >= 0 && window.SelectIndex(list, *index);
}

bool RestoreGrid(SaveLineReader& lines, Grid& grid) {
    for (auto& row : grid) {
        const auto line = lines.NextLine(row.size());  // characters after the 16th are ignored
        const auto cells = line ? ReadBoardRow(*line) : std::nullopt;
        if (!cells) return false;
        row = *cells;
    }
    return true;
}

// Each value goes in as soon as its line is read, so what came before a
// damaged line stays where the fallback does not replace it.
bool RestoreAll(SaveLineReader& lines, GameState& game, SaveWindow& window) {
    for (ChoiceList list : SavedLists)
        if (!RestoreChoice(lines, window, list)) return false;

    const auto left = NextNumber(lines, Int32Range);
    if (!left) return false;
    window.SetLeftTwips(*left);
    const auto top = NextNumber(lines, Int32Range);
    if (!top) return false;
    window.SetTopTwips(*top);

    const auto remain = NextNumber(lines, Int16Range);
    if (!remain) return false;
    game.Remain = static_cast<std::int16_t>(*remain);
    // No range test: the layout brings the cell size into its bounds afterwards.
    const auto cellSize = NextNumber(lines, Int16Range);
    if (!cellSize) return false;
    game.CellSize = static_cast<std::int16_t>(*cellSize);

    return RestoreGrid(lines, game.Board) && RestoreGrid(lines, game.Answer);
}

}  // namespace

std::string FormatSave(const GameState& game, const SaveWindow& window) {
    std::string text;
    for (ChoiceList list : SavedLists) AppendLine(text, FormatInteger(window.SelectedIndex(list)));
    AppendLine(text, FormatReal(EdgeForFile(window.LeftTwips())));
    AppendLine(text, FormatReal(EdgeForFile(window.TopTwips())));
    AppendLine(text, FormatInteger(game.Remain));
    AppendLine(text, FormatInteger(game.CellSize));
    for (const auto& row : game.Board) AppendLine(text, FormatBoardRow(row));
    for (const auto& row : game.Answer) AppendLine(text, FormatBoardRow(row));
    return text;
}

bool RestoreGameFrom(std::istream& in, GameState& game, SaveWindow& window) {
    SaveLineReader lines(in);
    if (RestoreAll(lines, game, window)) return true;
    ChooseDefaultGame(window);
    return false;
}

void ChooseDefaultGame(SaveWindow& window) {
    for (const auto& [list, index] : DefaultChoices) window.SelectIndex(list, index);
}

}  // namespace flumox
