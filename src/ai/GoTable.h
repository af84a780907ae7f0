#pragma once

#include "game/Board.h"
#include "game/GameState.h"
#include "game/TableView.h"

namespace kebda {

// The auction evaluation at the start of a deal: tries every card of every hand as the
// deal's first card, keeps each player's best in StartChoice with its price in StartPrice,
// sets the offers on SL1..SL4 and PASS, marks the computers' candidates in DealtHands and
// writes the whole reasoning to the memo.
void MakeGoTable(GameState& state, Board& board, TableView& view);

// One player's part of it: every card of `p`'s hand tried as the first card; the best goes
// to StartChoice[p] and its price to StartPrice[p]; with the report in the memo.
void EvaluateStart(GameState& state, LineSink& memo, int p);

} // namespace kebda
