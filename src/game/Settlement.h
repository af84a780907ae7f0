#pragma once

#include "game/Board.h"
#include "game/GameState.h"
#include "game/TableView.h"

namespace kebda {

// 2 when a player went out with a card that opened a pile, else 1.
int FinishMultiplier(const PerPlayer<int>& cardsLeft, const HandRows& playedCards, const PileRecords& piles);

// The payments of a finished deal: each empty hand collects multiplier x all cards left,
// everyone pays multiplier x own cards left; if any score falls below 20 all four scores
// get 100 more, which the deal gains do not show. Returns whether they got the 100.
bool PayOut(const PerPlayer<int>& cardsLeft, int multiplier, PerPlayer<int>& scores, PerPlayer<int>& gains);

// If any score is below 20, all four get 100 more; returns whether they did.
bool TopUpLowScores(PerPlayer<int>& scores);

// Ends the deal on the table: stops the timer, pays, shows the result icons, the scores and
// (for a doubled finish) the logo beside the winner, saves the scores and hands the deal's
// facts to the view.
void Settle(GameState& state, Board& board, TableView& view);

} // namespace kebda
