#pragma once

#include "game/Board.h"
#include "game/GameState.h"
#include "game/TableView.h"

namespace kebda {

// The human drops the card of hand image `slot` (1..8) on pile `pile` (1..4). The first card
// of a deal may be any card and fixes the start rank; an empty pile opens only with that
// rank; a pile continues only with the next card of its suit. Returns whether it was taken;
// a slot whose card is already down offers nothing and changes nothing.
bool PutDown(GameState& state, Board& board, TableView& view, int pile, int slot);

// Whether PutDown would take the card of hand image `slot` on pile `pile`; changes nothing.
bool PileTakes(const GameState& state, const Board& board, int pile, int slot);

// A computer's card, already chosen as legal, goes on pile `pile`.
void PCDown(GameState& state, Board& board, int pile, int card);

} // namespace kebda
