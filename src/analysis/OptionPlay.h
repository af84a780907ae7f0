#pragma once

#include "analysis/SeatOneDecisions.h"

#include "ai/FastDeal.h"
#include "game/GameState.h"

#include <cstdint>

namespace kebda {

// The table cut down to card bits, seat 1 to move: its hand, the others' hands as they lie
// in `table` (to be replaced by a guess when seat 1 cannot see them), the piles.
FastDeal FastDealOf(const GameState& table);

// Where one of seat 1's options leaves the deal before anyone else moves.
struct OptionStart {
    FastDeal Deal;     // Turn: the seat to move next
    int Points = 0;    // seat 1's points so far: what the start cost or brought, and the settlement when Over
    bool Over = false; // seat 1's card emptied its hand
    int Opener = 0;    // an answer in the auction: who puts down the first card (1, or a computer); else 0
};
OptionStart StartOption(const GameState& table, const FastDeal& now, const SeatOneOption& option);

// `opener` puts down the deal's first card; the turn goes on to the next seat.
void OpenDeal(FastDeal& deal, int opener, int card, int pile);

// The moves seat 1 has now in `deal`: each card some pile takes, with that pile; an empty pile
// takes any unplayed card of the start rank. At most 4 + 4 x 4.
struct CardOnPile {
    int Card = 0;
    int Pile = 0;
};
int SeatOneMoves(const FastDeal& deal, CardOnPile (&moves)[20]);

// One classic move of the seat to move, the turn passing on. Returns the winner, 0 while
// the deal goes on; `lastCard` is then the card that ended it.
int ClassicStep(FastDeal& deal, int& lastCard);

} // namespace kebda
