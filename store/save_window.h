#pragma once

#include <cstdint>

namespace flumox {

enum class ChoiceList { Type, Width, Height };

// What the save file needs of the main window. Implemented by the window, and
// by a fake in tests.
class SaveWindow {
public:
    virtual ~SaveWindow() = default;

    // Selected entry of a list, counted from 0; -1 when none is chosen.
    virtual int SelectedIndex(ChoiceList list) const = 0;

    // Chooses an entry exactly as the player would: the list's change handling
    // (apply the style, or store the size and deal a new game) runs to its end
    // before this returns, also when the entry is already chosen. Returns false,
    // changing nothing, when the list has no such entry.
    virtual bool SelectIndex(ChoiceList list, int index) = 0;

    // The window's outer left and top edges, in twips from the screen's corner.
    virtual double LeftTwips() const = 0;
    virtual double TopTwips() const = 0;
    virtual void SetLeftTwips(std::int32_t twips) = 0;
    virtual void SetTopTwips(std::int32_t twips) = 0;
};

}  // namespace flumox
