#pragma once

#include "game/DealFacts.h"
#include "game/GameState.h"

#include <QString>

namespace view {

// What happens at the table, in short sentences of the language shown, for a player who
// hears the game instead of seeing it.

// "A jobb oldali játékos: Piros hetes a Piros sorra.", "Te: Makk ász a Makk sorra."
QString MoveText(int seat, int card);
// "A bal oldali játékos passzol.", "Passzoltál."
QString PassText(int seat);
// A new deal's auction: who holds the start, what is offered for it, and the keys.
QString AuctionText(const kebda::GameState& state);
// The start sold, bought or not bought: who pays whom, and who opens.
QString SaleText(int buyer, int price);
QString PurchaseText(int price);
QString DeclineText(int starter);
QString YourMoveText();
// Why `pile` does not take the human's card now.
QString RefusalText(const kebda::GameState& state, int pile);
QString NoPileTakesText(int card);
QString EmptySlotText(int slot);
QString PassRefusedText();
QString HintText(int card);
QString HintToPassText();
// The end of a settled deal: the winner, whether it counted double, each seat's gain, and the
// top-up when a score fell below 20.
QString ResultText(const kebda::DealFacts& deal);
QString ContinuedText();

} // namespace view
