#include "ui/game_choices.h"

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
        case ChoiceList::Type:
            effects_.StyleChosen();
            return;
        case ChoiceList::Width:
            game_.AreaWidth = AreaSizeAt(index);
            break;
        case ChoiceList::Height:
            game_.AreaHeight = AreaSizeAt(index);
            break;
    }
    NewGame(game_, random_, effects_.View());
    effects_.GameDealt();
}

}  // namespace flumox
