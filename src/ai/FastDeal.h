#pragma once

#include "game/GameState.h"

#include <cstdint>

namespace kebda {

// A deal in play cut down to what decides how it ends: each hand as card bits (bit c for
// card c), the piles and the seat to move. Cheap to copy, so a player can try many futures.
struct FastDeal {
    PerPlayer<std::uint64_t> Held{};
    PerPlayer<int> CardsLeft{};
    PileRecords Piles{};
    int StartCard = NoStartCard;
    int Turn = 1;  // the seat to move, 1..4
};

// The seat to move puts `card` on `pile` (the first card of a deal also fixes the start
// rank). Returns whether that emptied its hand.
bool PutCard(FastDeal& deal, int card, int pile);

// The turn goes to the next seat round the table.
inline void PassTurn(FastDeal& deal) { deal.Turn = deal.Turn % 4 + 1; }

// The settlement of a deal that `winner` has just gone out of with `lastCard`: `seat`'s points.
int PointsOf(const FastDeal& deal, int winner, int lastCard, int seat);

// One turn of the seat to move, choosing as the classic players do; the turn passes on unless
// the card emptied the hand. Returns the seat that went out, 0 while the deal goes on;
// `lastCard` is the card it went out with.
int PlayClassicTurn(FastDeal& deal, int& lastCard);

// Plays the deal on to its end with every seat choosing as the classic players do, from the
// seat to move; returns `seat`'s points from the settlement.
int PlayOut(FastDeal deal, int seat);

} // namespace kebda
