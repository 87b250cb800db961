#pragma once

#include <cstdint>
#include <random>

namespace flumox {

// Values uniform in [0, 1). The generator is the only consumer; tests script it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Next() = 0;
};

// A random integer below n: the integer part of the next value times n.
// Takes exactly one value; a source that misbehaves cannot push it out of 0..n-1.
int RandomBelow(RandomSource& source, int n);

class EngineRandomSource final : public RandomSource {
public:
    explicit EngineRandomSource(std::uint64_t seed) : engine_(seed) {}
    double Next() override;
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

// Seed from the clock, so that each run deals other games.
std::uint64_t ClockSeed();

}  // namespace flumox
