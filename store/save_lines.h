#pragma once

#include <istream>
#include <optional>
#include <string>

namespace flumox {

// Splits a save file into lines. A line ends at CR, and a LF right after that
// CR belongs to the same line end; a LF anywhere else is ordinary text, so a
// file with bare LF line ends reads as one long first line. Text after the
// last CR still counts as a line; the end of the input does not.
class SaveLineReader {
public:
    explicit SaveLineReader(std::istream& in) : in_(in) {}

    // The next line without its line end; empty once the input has ended.
    std::optional<std::string> NextLine();

private:
    std::istream& in_;
};

}  // namespace flumox
