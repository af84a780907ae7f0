#pragma once

#include "game/GameState.h"

#include <cstdint>
#include <string>

namespace kebda::sim {

// What one played deal came to.
struct DealRecord {
    long long number = 0;
    std::uint64_t seed = 0;
    int starter = 0;
    AuctionOutcome auction = AuctionOutcome::Kept;
    int price = 0;
    int otherSeat = 0;              // the computer across the auction: the holder, or the best bidder (0: none)
    bool settled = false;           // false: the deal was stopped before its end
    PerPlayer<bool> won{};
    int multiplier = 0;
    PerPlayer<int> gains{};         // DealGains: auction and settlement, without the +100
    bool toppedUp = false;          // a score fell below 20 and all four got 100 more
    PerPlayer<int> cardsPlayed{};
    PerPlayer<int> passes{};
    int moves = 0;                  // turns taken in play: cards put down and passes
    std::string replay;             // what plays the deal again, as the history keeps it (when kept)
};

} // namespace kebda::sim
