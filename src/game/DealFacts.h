#pragma once

#include "game/Indexed.h"

namespace kebda {

// How the start changed hands, seen from seat 1.
enum class AuctionOutcome {
    Kept,      // seat 1 held the start and opened; price: the best offer it turned down, 0 if none
    Sold,      // seat 1 sold its start to the best bidder; price: what it was paid
    Bought,    // seat 1 bought the start from the computer holding it; price: what it paid
    Declined,  // a computer held the start and seat 1 did not buy; price: the asking price
    Unsettled, // abandoned before the first card: no start changed hands; price 0, no other seat
};

// The names the history stores.
const char* NameOf(AuctionOutcome outcome);

// What one deal came to, gathered while it runs and handed to the view when it ends: at its
// settlement, or when a new deal replaces it unsettled.
struct DealFacts {
    bool Open = false;  // a deal is on the table and has not been handed on yet
    int Starter = 0;
    AuctionOutcome Auction = AuctionOutcome::Kept;
    int Price = 0;
    int OtherSeat = 0;  // the computer across the auction: the holder, or the best bidder (0: none)
    bool Abandoned = false;
    int Winner = 0;      // 0 when abandoned
    int Multiplier = 0;  // 0 when abandoned
    Indexed<int, 1, 4> Gains{};   // the deal gains, without the +100; 0 when abandoned
    Indexed<int, 1, 4> Scores{};  // the saved scores after the deal
    bool ToppedUp = false;        // a score fell below 20 and all four got 100 more
    int Moves = 0;                // turns taken in play: cards put down and passes
    bool operator==(const DealFacts&) const = default;
};

} // namespace kebda
