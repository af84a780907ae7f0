#pragma once

#include "game/GameState.h"

#include <cstdint>

namespace kebda::sim {

// How the start changed hands, seen from seat 1.
enum class AuctionOutcome {
    Kept,      // seat 1 held the start and opened; price: the best offer it turned down, 0 if none
    Sold,      // seat 1 sold its start to the best bidder; price: what it was paid
    Bought,    // seat 1 bought the start from the computer holding it; price: what it paid
    Declined,  // a computer held the start and seat 1 did not buy; price: the asking price
};

const char* NameOf(AuctionOutcome outcome);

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
};

} // namespace kebda::sim
