#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/board_view.h"
#include "game/game_state.h"
#include "game/generator.h"
#include "game/random_source.h"
#include "store/save_window.h"

namespace flumox {

// The main window as the save file sees it: three lists with the real entry
// counts and the real change handling (a size list stores index + 2 and deals
// a game), and a position in twips. Records every choice made in code.
class FakeSaveWindow final : public SaveWindow {
public:
    static constexpr std::array<int, 3> EntryCounts{10, 7, 7};  // styles "A".."J", sizes "2".."8"
    static constexpr int FirstSize = 2;

    using Choice = std::pair<ChoiceList, int>;

    FakeSaveWindow(GameState& game, RandomSource& random) : game_(game), random_(random) {}

    int SelectedIndex(ChoiceList list) const override { return selected[Slot(list)]; }

    bool SelectIndex(ChoiceList list, int index) override {
        if (index < 0 || index >= EntryCounts[Slot(list)]) return false;
        choices.emplace_back(list, index);
        selected[Slot(list)] = index;
        if (list == ChoiceList::Type) return true;  // the style only changes the pictures
        (list == ChoiceList::Width ? game_.AreaWidth : game_.AreaHeight) = static_cast<std::uint8_t>(index + FirstSize);
        NullBoardView view;
        NewGame(game_, random_, view);
        ++gamesDealt;
        return true;
    }

    double LeftTwips() const override { return left; }
    double TopTwips() const override { return top; }
    void SetLeftTwips(std::int32_t twips) override { left = twips; }
    void SetTopTwips(std::int32_t twips) override { top = twips; }

    std::array<int, 3> selected{-1, -1, -1};
    double left = 0;
    double top = 0;
    std::vector<Choice> choices;
    int gamesDealt = 0;

private:
    static std::size_t Slot(ChoiceList list) { return static_cast<std::size_t>(list); }

    GameState& game_;
    RandomSource& random_;
};

}  // namespace flumox
