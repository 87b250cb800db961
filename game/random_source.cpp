#include "game/random_source.h"

#include <chrono>

namespace flumox {

int RandomBelow(RandomSource& source, int n) {
    const double value = source.Next() * n;
    if (!(value >= 0.0)) return 0;  // also catches NaN
    const int result = static_cast<int>(value);
    return result < n ? result : n - 1;
}

double EngineRandomSource::Next() {
    // 53 random bits give every double in [0, 1) on a 2^-53 grid; never 1.0.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

std::uint64_t ClockSeed() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(now) ^ 0x9E3779B97F4A7C15ull;
}

}  // namespace flumox
