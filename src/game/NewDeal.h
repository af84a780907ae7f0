#pragma once

#include "game/Board.h"
#include "game/Cards.h"
#include "game/GameState.h"
#include "game/TableView.h"

namespace kebda {

// Starts a deal, also in the middle of one, which is then dropped without touching the
// saved scores: deals the cards, empties the piles, passes the start on by one seat, lets
// the computer players price the start and starts the turn timer.
void NewGame(GameState& state, Board& board, TableView& view, CardRandom& random);

// An open deal is reported as abandoned and closed, as NewGame does before it deals: the
// window does it first when what follows is not counted as the deal it replaces was.
void AbandonDeal(GameState& state, TableView& view);

} // namespace kebda
