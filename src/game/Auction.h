#pragma once

#include "game/Board.h"
#include "game/GameState.h"
#include "game/TableView.h"

#include <string>

namespace kebda {

inline const std::string PassHint = " Passz...";

// Hides SL1..SL4: the auction for the start is over.
void HideOffers(Board& board);

// PASS no longer carries a sale offer.
void ClearPassOffer(Board& board);

// SL1: the human buys the start from the computer that holds it, once, before the first card.
void SL1Click(GameState& state, Board& board);

// SL2..SL4 and PASS: computer `player` (2..4) buys the start from the human, while the start
// and the turn are the human's and no card is down.
void Sell(GameState& state, Board& board, int player);

// PASS and the arrows of seats 2..4: during the auction it sells the start to the best
// bidder or declines to buy it; during play it asks to pass, which the computer logic
// refuses while the human holds a playable card.
void PassOnclick(GameState& state, Board& board, TableView& view);

// Whether PASS would sell the start now: the human holds it and a computer bids for it.
bool PassSells(const GameState& state);

} // namespace kebda
