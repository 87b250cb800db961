#include "store/save_lines.h"

namespace flumox {

std::optional<std::string> SaveLineReader::NextLine() {
    std::string line;
    if (!std::getline(in_, line, '\r')) return std::nullopt;
    if (in_.peek() == '\n') in_.get();
    return line;
}

}  // namespace flumox
