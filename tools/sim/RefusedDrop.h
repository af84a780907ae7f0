#pragma once

#include "Move.h"

#include "game/Board.h"
#include "game/GameState.h"
#include "game/TableView.h"

#include <cstdint>
#include <optional>

namespace kebda::sim {

// Seat 1 drops one of its cards on a pile that, by the rules, does not take it, as a player
// may try at the table: the table must refuse it and change nothing. `random` picks the card
// and the pile among all such pairs. Only while seat 1 is to play and the deal's first card
// is down; no move when every card fits every pile.
std::optional<Move> TryRefusedDrop(GameState& state, Board& board, TableView& view, std::uint64_t random);

} // namespace kebda::sim
