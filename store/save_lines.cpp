/*
 * Each line is scanned from the fixed buffer, refilled by Fill only once it has been used up;
 * ConsumeLine looks for the CR in each chunk and passes characters to a callback. NextLine and
 * NextNumber check AtEnd first, then consume exactly one line.
 */
#include "store/save_lines.h"

#include <cstring>

namespace flumox {

bool SaveLineReader::Fill() {
    if (next_ < end_) return true;
    next_ = end_ = 0;
    // A short last read sets failbit yet still yields bytes: with 100 bytes left, gcount is 100
    // and end_ becomes 100, so only a read of nothing ends the input.
    if (!in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size())) && in_.gcount() <= 0) return false;
    end_ = static_cast<std::size_t>(in_.gcount());
    return end_ > 0;
}

bool SaveLineReader::AtEnd() { return !Fill(); }

template <typename Take>
void SaveLineReader::ConsumeLine(Take take) {
    bool taking = true;
    while (Fill()) {
        const char* from = buffer_.data() + next_;
        const std::size_t available = end_ - next_;
        const auto* cr = static_cast<const char*>(std::memchr(from, LineEnd, available));
        const std::size_t length = cr ? static_cast<std::size_t>(cr - from) : available;
        // Once `take` refuses, later characters and chunks are stepped over without being passed
        // on.
        for (std::size_t i = 0; taking && i < length; ++i) taking = take(from[i]);
        next_ += length;
        if (cr) {
            ++next_;
            // This refills first, so a CR ending one 4096-byte chunk still pairs with an LF
            // starting the next.
            SkipLineEnd();
            return;
        }
    }
}

void SaveLineReader::SkipLineEnd() {
    if (Fill() && buffer_[next_] == '\n') ++next_;
}

std::optional<std::string> SaveLineReader::NextLine(std::size_t keep) {
    if (AtEnd()) return std::nullopt;
    std::string line;
    ConsumeLine([&](char c) {
        // With keep 3, the line "abcdef" yields "abc".
        if (line.size() < keep) line += c;
        return line.size() < keep;
    });
    return line;
}

std::optional<std::int32_t> SaveLineReader::NextNumber(NumberRange range) {
    if (AtEnd()) return std::nullopt;
    NumberScanner scanner;
    ConsumeLine([&](char c) {
        scanner.Feed(c);
        return !scanner.Failed();
    });
    return scanner.Result(range);
}

}  // namespace flumox
