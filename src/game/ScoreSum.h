#pragma once

#include <cstdint>

namespace kebda {

// Scores are 32-bit and hold whatever the score file says, so points added to one wrap
// round as the machine's integers do instead of overflowing.
constexpr int AddToScore(int score, int points)
{
    return static_cast<int>(static_cast<std::uint32_t>(score) + static_cast<std::uint32_t>(points));
}

} // namespace kebda
