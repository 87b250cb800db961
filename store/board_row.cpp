/*
 * Converts between a board row of cell codes and its text form, one character per cell, each
 * offset by CodeZeroChar.
 */
#include "store/board_row.h"

namespace flumox {

std::optional<BoardRow> ReadBoardRow(std::string_view line) {
    if (line.size() < BoardRow{}.size()) return std::nullopt;
    BoardRow row{};
    for (std::size_t col = 0; col < row.size(); ++col) {
        const auto byte = static_cast<unsigned char>(line[col]);
        // Characters past the row's width are ignored, but one byte below "A", such as "1" (49),
        // rejects the whole row.
        if (byte < CodeZeroChar) return std::nullopt;
        row[col] = static_cast<CellCode>(byte - CodeZeroChar);
    }
    return row;
}

std::string FormatBoardRow(const BoardRow& row) {
    std::string line;
    for (CellCode code : row) line += static_cast<char>(code + CodeZeroChar);
    return line;
}

}  // namespace flumox
