#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace flumox {

// A short fingerprint of a save's text (FNV-1a, as 16 hex digits), for
// recording how each stored input reads and comparing later runs with it.
inline std::string SaveDigest(std::string_view text) {
    std::uint64_t digest = 14695981039346656037ull;
    for (unsigned char byte : text) {
        digest ^= byte;
        digest *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
    return hex;
}

}  // namespace flumox
