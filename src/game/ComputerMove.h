#pragma once

#include "game/Board.h"
#include "game/ComputerPlayer.h"
#include "game/GameState.h"
#include "game/TableView.h"

namespace kebda {

// One move of the seat whose Turn it is, decided by `player`. The opener puts down its
// StartChoice card on the pile of its own suit; during play `player` chooses. A computer
// (2..4) flies the card from its fan to the pile and puts it down, emptying the hand slot
// and counting cardsLeft down. For the human (Turn 1) it only decides: LastMove is the slot
// the player would play, 0 when no card fits; hand and cardsLeft stay.
void ComputerMove(GameState& state, Board& board, TableView& view, HandRow& hand, int& cardsLeft,
                  ComputerPlayer& player);

// What the computer logic advises seat 1 to put down, by its player: before the first card
// the opening card it chose in the auction, afterwards the card it would play, writing its
// reasoning to the memo; 0 when no card fits. Seat 1's hand is left as it is.
int SeatOneAdvice(GameState& state, Board& board, TableView& view);

// The auction at the start of a deal: each seat's player prices the start, in seat order,
// then the offers go on SL1..SL4 and PASS and the computers' opening cards are marked in
// DealtHands for the open view.
void PriceTheStart(GameState& state, Board& board, TableView& view, const PerPlayer<ComputerPlayer*>& players);

} // namespace kebda
