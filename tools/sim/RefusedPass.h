#pragma once

#include "Move.h"

#include "game/Board.h"
#include "game/GameState.h"
#include "game/TableView.h"

#include <optional>

namespace kebda::sim {

// Seat 1 presses PASS in its turn while, by the rules, a card of its hand fits a pile: the
// table must refuse the pass and leave the turn with seat 1. Only when the window lets PASS
// be pressed; no move when no card fits.
std::optional<Move> TryRefusedPass(GameState& state, Board& board, TableView& view);

} // namespace kebda::sim
