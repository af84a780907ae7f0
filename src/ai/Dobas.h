#pragma once

#include "game/Board.h"
#include "game/GameState.h"
#include "game/TableView.h"

namespace kebda {

// One move of the player whose Turn it is. A computer (2..4) opens with its StartChoice card
// or picks a card with STRATEGO, flies it from its fan to the pile and puts it down, emptying
// the hand slot and counting cardsLeft down. For the human (Turn 1) it only decides: LastMove
// is the slot the computer logic would play, 0 when no card fits; hand and cardsLeft stay.
void Dobas(GameState& state, Board& board, TableView& view, HandRow& hand, int& cardsLeft);

} // namespace kebda
