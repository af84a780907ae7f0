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

// The same, but likelier as the other seats' play bears it out: a guess is kept at once
// when the classic card choice would have chosen every card they chose, else with a
// chance that shrinks tenfold with each choice it contradicts. So seats that play as the
// classic players give their hands away, and a seat that plays otherwise costs little.
// Each guess beyond the first is taken from `spareGuesses`; when they run out, the guess
// contradicting fewest so far is taken.
PerPlayer<std::uint64_t> SampleHandsLikeTheirPlay(const SeatKnowledge& known, const PerPlayer<int>& cardsLeft, int seat,
                                                  int startCard, int& spareGuesses, SampleRandom& random);

} // namespace kebda
