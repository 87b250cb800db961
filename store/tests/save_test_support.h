#pragma once

#include <string>
#include <vector>

namespace flumox {

inline std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

inline std::vector<std::string> Repeat(const std::string& line, int count) {
    return std::vector<std::string>(count, line);
}

inline std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> lines;
    for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// A valid save whose values differ from the defaults, so that what stays after
// a failure can be told apart from what the fallback makes.
inline std::vector<std::string> ValidLines() {
    return Concat({{" 2 ", " 3 ", " 4 ", " 1200 ", " 900 ", " 5 ", " 30 "},
                   Repeat("PPPPPPPPPPPPPPPP", 16),
                   Repeat("aaaaaaaaaaaaaaaa", 16)});
}

}  // namespace flumox
