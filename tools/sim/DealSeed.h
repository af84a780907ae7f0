#pragma once

#include <cstdint>

namespace kebda::sim {

// The card seed of deal `number` in a run seeded with `runSeed`: every deal gets its own
// seed, printed with any fault, so that one deal can be played again on its own.
constexpr std::uint64_t DealSeed(std::uint64_t runSeed, long long number)
{
    // splitmix64: neighbouring run seeds and deal numbers give unrelated deals.
    std::uint64_t z = runSeed + 0x9E3779B97F4A7C15ULL * (static_cast<std::uint64_t>(number) + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace kebda::sim
