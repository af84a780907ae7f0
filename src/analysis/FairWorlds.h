#pragma once

#include "analysis/SeatOneSight.h"

#include <cstdint>
#include <vector>

namespace kebda {

// Guesses at the hands seat 1 cannot see, each fitting everything it has seen, drawn evenly
// among all such guesses: where the real deal could lie, as likely as it is. When the unseen
// cards can be dealt in few enough ways, every way is tried and the guesses drawn from those
// that fit; otherwise a few chains of card swaps, each from a first guess that fits, wander
// among them. Card bits per seat 2..4.
struct FairWorlds {
    std::vector<PerPlayer<std::uint64_t>> Hands;
    // No guess fitting all that seat 1 saw was found in time: the worlds honour only the
    // cards down and the passes.
    bool Relaxed = false;
    // Every guess that fits is here once: their mean is exact, no sample.
    bool Every = false;
};

// `count` worlds, the same ones for the same sight and seed.
FairWorlds DrawWorlds(const SeatOneSight& sight, int count, std::uint64_t seed);

} // namespace kebda
