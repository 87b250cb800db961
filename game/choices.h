#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace flumox {

// The player's three choices in the control panel. Each is a list of fixed
// entries chosen by position; the save file keeps the positions, and the
// window's lists are built from the same counts, so a position that one
// accepts the other accepts too.
enum class ChoiceList { Type, Width, Height };

// In the order the lists are saved and restored: the style first, then the
// two sizes, whose change handling deals the games a restore writes over.
inline constexpr std::array<ChoiceList, 3> ChoiceLists{ChoiceList::Type, ChoiceList::Width, ChoiceList::Height};

// A selected position per list, in ChoiceLists order; -1 for no choice.
using ChoiceIndices = std::array<int, ChoiceLists.size()>;

inline constexpr int StyleCount = 10;  // "A" to "J"
inline constexpr int SmallestAreaSize = 2;
inline constexpr int LargestAreaSize = 8;

constexpr std::size_t SlotOf(ChoiceList list) { return static_cast<std::size_t>(list); }

constexpr int EntryCount(ChoiceList list) {
    return list == ChoiceList::Type ? StyleCount : LargestAreaSize - SmallestAreaSize + 1;
}

constexpr bool IsEntryOf(ChoiceList list, int index) { return index >= 0 && index < EntryCount(list); }

// The width or height that a size list's entry stands for: "2" is entry 0.
constexpr std::uint8_t AreaSizeAt(int index) { return static_cast<std::uint8_t>(SmallestAreaSize + index); }

}  // namespace flumox
