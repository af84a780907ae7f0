#pragma once

#include "ai/SeatKnowledge.h"
#include "game/GameState.h"

#include <cstdint>

namespace kebda {

// A small fast generator (splitmix64) for sampling; seeded, so a replay draws the same.
class SampleRandom {
public:
    explicit SampleRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0..n-1
    int Below(int n) { return static_cast<int>((Next() >> 32) * static_cast<std::uint64_t>(n) >> 32); }

private:
    std::uint64_t state_;
};

// One guess at the hidden hands: the unseen cards dealt at random to the seats other than
// `seat`, as many as each holds, never a card to a seat known not to hold it. Returns each
// seat's cards as bits; `seat`'s own entry stays 0.
PerPlayer<std::uint64_t> SampleHands(const SeatKnowledge& known, const PerPlayer<int>& cardsLeft, int seat,
                                     SampleRandom& random);

} // namespace kebda
