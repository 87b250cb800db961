#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>

#include "store/number_text.h"

namespace flumox {

// Splits a save file into lines. A line ends at CR, and a LF right after that
// CR belongs to the same line end; a LF anywhere else is ordinary text, so a
// file with bare LF line ends reads as one long first line. Text after the
// last CR still counts as a line; the end of the input does not.
//
// The input is read through a small fixed buffer and no line is kept whole:
// each line is taken only as far as the rules look at it and the rest is
// skipped up to its CR, so that memory stays bounded whatever the file holds.
class SaveLineReader {
public:
    explicit SaveLineReader(std::istream& in) : in_(in) {}

    // The first `keep` characters of the next line (fewer when it is shorter),
    // without its line end; empty once the input has ended.
    std::optional<std::string> NextLine(std::size_t keep);

    // The next line read as a number (ReadNumber); empty when the input has
    // ended or the line is no number in the range.
    std::optional<std::int32_t> NextNumber(NumberRange range);

private:
    static constexpr char LineEnd = '\r';

    bool Fill();
    bool AtEnd();
    // Passes the rest of the line's characters to `take` until it returns
    // false, then skips the rest of the line and its line end.
    template <typename Take>
    void ConsumeLine(Take take);
    void SkipLineEnd();

    std::istream& in_;
    std::array<char, 4096> buffer_{};
    std::size_t next_ = 0;
    std::size_t end_ = 0;
};

}  // namespace flumox
