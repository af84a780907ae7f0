#pragma once

#include "game/DealFacts.h"
#include "game/GameState.h"

#include <QString>

namespace view {

// What happens at the table, in short sentences of the language shown, for a player who
// hears the game instead of seeing it. Moves come every second or so: they are said in the
// fewest words that stay clear.

// "Jobb Zöld hetes."; a card that opens a pile names it: "Jobb Zöld hetes, 3. sor."; the
// deal's first card also tells the rank that opens the others: ", hetesek nyitnak." The
// player's own card is said only when it opens a pile: the key that played it was heard.
QString MoveText(int seat, int card, int openedPile, bool firstCard);
// "Bal passz.", "Passzoltál."
QString PassText(int seat);
// A new deal's auction: who holds the start and what is offered for it; with `keys`, the
// keys that answer it.
QString AuctionText(const kebda::GameState& state, bool keys);
// The start sold, bought or not bought: who pays whom, and who opens.
QString SaleText(int buyer, int price);
QString PurchaseText(int price);
QString DeclineText();
QString YourMoveText();
// Every key that would act for the human while it is not the human's move.
QString NotYourMoveText();
// Why `pile` does not take the human's card now.
QString RefusalText(const kebda::GameState& state, int pile);
QString NoPileTakesText(int card);
QString EmptySlotText(int slot);
QString PassRefusedText();
QString HintText(int card);
QString HintToPassText();
// The end of a settled deal: the winner with its gain for the cards, whether it counted
// double, the cards each other seat was left with, and the start's price told apart; the
// top-up when a score fell below 20.
QString ResultText(const kebda::DealFacts& deal, const kebda::PerPlayer<int>& cardsLeft);
// "Lapok: jobb 5, szemben 3, bal 6."
QString CardsLeftText(const kebda::GameState& state);
// The keys of the table, said once a session: as the window opens on an empty table, or else
// after the first deal's news.
QString KeysText();
// A kept deal resumed at start-up, and a deal given up for a new one.
QString ContinuedText();
QString AbandonedText();
// What happened since the player's last card, when nothing did.
QString NothingSinceText();
// The level of the computer players, as the window opens.
QString LevelText(const QString& level);

} // namespace view
