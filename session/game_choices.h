#pragma once

#include "game/board_view.h"
#include "game/choices.h"
#include "game/game_state.h"
#include "game/history.h"
#include "game/random_source.h"

namespace flumox {

// What a choice does beyond the game itself. The window shows the choice in
// its list, applies the tile style and tells screen readers of a new deal;
// without a window, nothing needs doing but the game.
class ChoiceEffects {
public:
    virtual ~ChoiceEffects() = default;
    // The list shows the entry now chosen; its change handling follows.
    virtual void ShowChoice(ChoiceList list, int index) = 0;
    virtual void StyleChosen() = 0;
    // Where a new deal is drawn.
    virtual BoardView& DealtOn() = 0;
    virtual void GameDealt() = 0;
};

// The three lists' selections and their change handling, in one place for the
// window (whose lists show the selections) and for code that chooses without
// a window, as a restore does in tests. Every new game is dealt here, from a
// list or from START, so that with a history each one is a step to undo.
class GameChoices {
public:
    GameChoices(GameState& game, RandomSource& random, ChoiceEffects& effects, UndoHistory* history = nullptr)
        : game_(game), random_(random), effects_(effects), history_(history) {}

    // The chosen entry of a list, counted from 0; -1 until one is chosen.
    int SelectedIndex(ChoiceList list) const { return selected_[SlotOf(list)]; }
    const ChoiceIndices& Selected() const { return selected_; }

    // Chooses an entry exactly as the player would: the change handling (apply
    // the style, or store the size and deal a new game) runs to its end before
    // this returns, also when the entry is already chosen. Returns false,
    // changing nothing, when the list has no such entry.
    bool SelectIndex(ChoiceList list, int index);

    // A new game of the sizes in force, as START deals it.
    void DealAgain();

    // The size lists show these sizes, as an undone or redone game has them,
    // without their change handling: nothing is dealt. False, changing
    // nothing, for a size no list holds.
    bool ShowSizes(AreaSizes sizes);

private:
    void RunChangeHandling(ChoiceList list);
    void Deal(std::uint8_t width, std::uint8_t height);

    GameState& game_;
    RandomSource& random_;
    ChoiceEffects& effects_;
    UndoHistory* history_;
    ChoiceIndices selected_{-1, -1, -1};
};

}  // namespace flumox
