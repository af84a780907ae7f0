#pragma once

#include "Move.h"

#include "game/Board.h"
#include "game/GameState.h"
#include "game/TableView.h"

#include <cstdint>
#include <optional>

namespace kebda::sim {

// Seat 1 presses, while the auction lasts, one of the auction's buttons (SL1, an offer, PASS
// or a computer's arrow) that the window shows and enables and that by the rules changes
// nothing now: a purchase or sale at a price not above 0, any trade once the start has
// changed hands, PASS once seat 1 has answered a computer's start, or holding its own start
// with nobody bidding. `random` picks among them; no move when there is none.
std::optional<Move> PressIdleAuctionButton(GameState& state, Board& board, TableView& view, std::uint64_t random);

// Names a press of the auction's PASS as the checker reads it: seat 1 passing the start on
// while it holds it, else declining a computer's start.
Move AuctionPass(const GameState& state);

} // namespace kebda::sim
