#pragma once

#include "Move.h"

#include "game/Board.h"
#include "game/GameState.h"
#include "game/TableView.h"

#include <optional>

namespace kebda::sim {

// The table waits for seat 1: to answer a computer's start (Turn 0), or in its own turn.
inline bool WaitsForSeatOne(const GameState& state) { return !state.GameOver && (state.Turn == 0 || state.Turn == 1); }
// Seat 1 is to play a card or pass: its turn, with the deal's first card down.
inline bool SeatOnePlays(const GameState& state) { return state.Turn == 1 && state.StartCard != NoStartCard; }

// What the start is worth to seat 1 itself, from its best opening card: the same price
// the computers put on their own hands. StartPrice[1] cannot be used, since it becomes
// the asking price while a computer holds the start.
int OwnStartValue(const GameState& state);

// Seat 1's answer in the auction by the rule below, without acting on it: Buy or Decline
// while a computer's start waits for it, Sell (with PASS) while it holds the start; none
// when it keeps its start to open, or when the auction does not wait for it.
std::optional<Move::Kind> AuctionChoice(const GameState& state);

// Seat 1's turn at the table, through the same calls as the window's buttons and drop:
// - a computer holds the start: SL1 when OwnStartValue >= StartPrice[1] > 0, else PASS;
// - seat 1 holds the start: PASS (sell to Buyer) when StartPrice[Buyer] > OwnStartValue,
//   else open the deal itself;
// - to play: drop the hint's card, trying piles 1..4 in turn; PASS when the hint has none.
// Only to be called while Turn is 0 or 1.
Move PlaySeatOne(GameState& state, Board& board, TableView& view);

} // namespace kebda::sim
