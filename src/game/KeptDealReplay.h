#pragma once

#include "game/Board.h"
#include "game/GameState.h"
#include "game/KeptDeal.h"
#include "game/TableView.h"

namespace kebda {

// Plays one kept step, through the same calls as the window's timer, buttons and drop.
void PlayKeptStep(GameState& state, Board& board, TableView& view, const KeptStep& step);

// Deals the kept deal again and plays its steps: the table stands as it stood after the
// last of them. The computer players must be those of the deal's level.
void ReplayKeptDeal(GameState& state, Board& board, TableView& view, const KeptDeal& deal);

} // namespace kebda
