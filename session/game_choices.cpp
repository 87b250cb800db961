#include "session/game_choices.h"

#include <utility>

#include "game/generator.h"

namespace flumox {

bool GameChoices::SelectIndex(ChoiceList list, int index) {
    if (!IsEntryOf(list, index)) return false;
    selected_[SlotOf(list)] = index;
    effects_.ShowChoice(list, index);
    RunChangeHandling(list);
    return true;
}

// A size takes effect at once: NewGame reads both sizes as they are now, so a
// game in progress, a carried tile and a result on show are all dropped.
void GameChoices::RunChangeHandling(ChoiceList list) {
    const int index = SelectedIndex(list);
    switch (list) {
        case ChoiceList::Type: effects_.StyleChosen(); return;
        case ChoiceList::Width: Deal(AreaSizeAt(index), game_.AreaHeight); return;
        case ChoiceList::Height: Deal(game_.AreaWidth, AreaSizeAt(index)); return;
    }
}

void GameChoices::DealAgain() { Deal(game_.AreaWidth, game_.AreaHeight); }

// The history takes the game before the sizes change, so that an undo brings
// back the old sizes too; it sets them and deals exactly as a plain deal does.
void GameChoices::Deal(std::uint8_t width, std::uint8_t height) {
    if (history_) {
        history_->NewGame(game_, random_, effects_.DealtOn(), width, height);
    } else {
        game_.AreaWidth = width;
        game_.AreaHeight = height;
        NewGame(game_, random_, effects_.DealtOn());
    }
    effects_.GameDealt();
}

bool GameChoices::ShowSizes(AreaSizes sizes) {
    const std::pair<ChoiceList, int> shown[] = {
        {ChoiceList::Width, sizes.width - SmallestAreaSize}, {ChoiceList::Height, sizes.height - SmallestAreaSize}};
    for (const auto& [list, index] : shown)
        if (!IsEntryOf(list, index)) return false;
    for (const auto& [list, index] : shown) {
        selected_[SlotOf(list)] = index;
        effects_.ShowChoice(list, index);
    }
    return true;
}

}  // namespace flumox
