#pragma once

#include "Move.h"

#include "analysis/FairValues.h"
#include "game/Board.h"
#include "game/GameState.h"
#include "game/TableView.h"

namespace kebda::sim {

// Seat 1 played by the fair analysis: at each decision it takes the option of the best fair
// value, through the same calls as the window's buttons and drop. Keeping the start leads
// straight on to its opening card, chosen the same way. `classicComputers`: whether seats 2..4
// are the classic players. Only to be called while the table waits for seat 1.
Move PlaySeatOneByAnalysis(GameState& state, Board& board, TableView& view, bool classicComputers,
                           const FairBudget& budget);

} // namespace kebda::sim
