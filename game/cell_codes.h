#pragma once

#include <cstdint>

namespace flumox {

using CellCode = std::uint8_t;

inline constexpr int BoardSize = 16;

// Link bits: a tile's code is the set of sides on which a pipe leaves it.
inline constexpr CellCode LinkRight = 1;
inline constexpr CellCode LinkDown = 2;
inline constexpr CellCode LinkLeft = 4;
inline constexpr CellCode LinkUp = 8;
inline constexpr CellCode LinkMask = LinkRight | LinkDown | LinkLeft | LinkUp;

inline constexpr CellCode LastTile = 15;
inline constexpr CellCode CellSlot = 16;   // empty place inside the play area
inline constexpr CellCode CellBlank = 32;  // empty place outside the play area

// Remain holds one of these once a game is won; no tile count comes near them.
inline constexpr std::int16_t ResultClear = 254;
inline constexpr std::int16_t ResultPerfect = 255;
inline constexpr std::int16_t FirstResultCode = ResultClear;

constexpr bool IsTile(CellCode code) { return code <= LastTile; }

// The pipe ends a cell carries. Empty places carry none; so does any code that
// is no tile at all (a hand-edited save file may hold one), whatever its low bits.
constexpr CellCode LinksOf(CellCode code) { return IsTile(code) ? code : CellCode{0}; }

constexpr bool IsOnBoard(int row, int col) { return row >= 0 && row < BoardSize && col >= 0 && col < BoardSize; }

}  // namespace flumox
