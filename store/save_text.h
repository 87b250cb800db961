#pragma once

#include <istream>
#include <string>

#include "store/saved_game.h"

namespace flumox {

// Three list positions, two window edges, Remain, CellSize, then 16 rows of
// Board and 16 of Answer.
inline constexpr int SaveLineCount = 39;

// The whole file as SaveGame writes it: 39 lines, each ended by CR LF.
std::string FormatSave(const SaveValues& values);

// Reads a save line by line up to the first line that is missing or cannot be
// read; lines after the 39th are never read. Changes nothing but the stream.
SavedGame ReadSave(std::istream& in);

}  // namespace flumox
