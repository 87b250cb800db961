#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/cell_codes.h"

namespace flumox {

using BoardRow = std::array<CellCode, BoardSize>;

// A cell is written as the character whose byte is its code plus 65: tiles are
// "A" to "P", CellSlot "Q", CellBlank "a".
inline constexpr unsigned char CodeZeroChar = 'A';

// The first 16 characters of a line, column 0 first. Any byte from "A" (65)
// up to 255 gives the code byte - 65 (0 to 190), stored as read even when it is
// no cell code; the rules treat such codes as empty places. Empty when the line
// is shorter than 16 characters or one of them lies below "A".
std::optional<BoardRow> ReadBoardRow(std::string_view line);

// The 16 characters of a row; every code from 0 to 190 has one.
std::string FormatBoardRow(const BoardRow& row);

}  // namespace flumox
