#include "session/apply_save.h"

#include <array>
#include <utility>

namespace flumox {
namespace {

constexpr std::array<std::pair<ChoiceList, int>, 3> DefaultChoices{{
    {ChoiceList::Type, 0},    // style "A"
    {ChoiceList::Width, 1},   // width "3"
    {ChoiceList::Height, 1},  // height "3"
}};

// The values in the order they were read; each one present was read before
// the first failure, so applying them in turn does what applying each line as
// soon as it was read would do.
void ApplyWhatWasRead(const SavedGame& saved, GameState& game, GameChoices& choices, SavedPosition& position) {
    for (ChoiceList list : ChoiceLists) {
        const auto index = saved.Choice(list);
        if (!index) return;
        choices.SelectIndex(list, *index);
    }
    if (saved.leftTwips) position.leftTwips = saved.leftTwips;
    if (saved.topTwips) position.topTwips = saved.topTwips;
    if (saved.remain) game.Remain = *saved.remain;
    if (saved.cellSize) game.CellSize = *saved.cellSize;
    if (saved.board) game.Board = *saved.board;
    if (saved.answer) game.Answer = *saved.answer;
}

}  // namespace

bool ApplySavedGame(const SavedGame& saved, GameState& game, GameChoices& choices, SavedPosition& position) {
    ApplyWhatWasRead(saved, game, choices, position);
    if (saved.complete) return true;
    ChooseDefaultGame(choices);
    return false;
}

void ChooseDefaultGame(GameChoices& choices) {
    for (const auto& [list, index] : DefaultChoices) choices.SelectIndex(list, index);
}

}  // namespace flumox
