#pragma once

#include "game/Board.h"
#include "game/GameState.h"
#include "game/TableView.h"

namespace kebda {

// One tick of the turn timer. Turn: 0 the start is unsettled, 1 the human moves, 2..4 that
// computer moves on this tick, 101..103 seat 2..4 moves after this tick's pause. The first
// tick that finds an empty hand settles the deal and stops the timer; a tick after that does nothing.
void GoTimerOn(GameState& state, Board& board, TableView& view);

} // namespace kebda
