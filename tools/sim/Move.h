#pragma once

#include <string>

namespace kebda::sim {

// One step of a deal: a tick of the turn timer, or one thing seat 1 does at the table.
struct Move {
    enum class Kind {
        Tick,
        Buy,      // SL1: seat 1 buys the start from the computer holding it
        Decline,  // PASS: seat 1 does not buy the start
        Sell,     // seat 1 sells its start: to `buyer`, or with PASS (buyer 0) to the best bidder
        Place,    // seat 1 drops the card of `slot`, taken by `pile` (0: by none)
        Pass,     // PASS during play
    };
    // Place: whichever pile took it, for a caller that does not know (a drag seen from outside).
    static constexpr int AnyPile = -1;

    Kind kind = Kind::Tick;
    int slot = 0;
    int pile = 0;
    unsigned refused = 0;  // Place: bit k set for each pile k that refused the card first
    int buyer = 0;         // Sell: the computer whose offer button was clicked
};

std::string Describe(const Move& move);

} // namespace kebda::sim
