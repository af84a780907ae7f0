#pragma once

#include "game/Board.h"
#include "game/GameState.h"

namespace kebda {

// The four score labels: the score right-aligned in six characters, and the deal's gain
// in brackets after it when there is one (the label wraps it onto its second line).
void ShowPoint(Board& board, const PerPlayer<int>& points, const PerPlayer<int>& gains);

// Shows the turn arrow of player 1..4 only; any other value hides them all. Once the deal
// is over the arrows are left as they are.
void ShowArrow(const GameState& state, Board& board, int player);

} // namespace kebda
