#pragma once

#include "game/GameState.h"

#include <vector>

// The rules once more, written down apart from the game's own code so that the checker can
// hold the game to them: where a card may go, and what a finished deal pays.
namespace kebda::sim::rules {

// Cards 1..32: eight per suit, ranks 7, 8, 9, 10, Alsó, Felső, Király, Ász.
int Suit(int card);
int Rank(int card);
// The card that follows on a pile: same suit, next rank, and after the Ász the 7.
int Follower(int card);

// The table as the rules see it: each pile's cards in the order they went down, and the
// deal's first card (0 while none is down).
struct Table {
    PerPlayer<std::vector<int>> piles;
    int firstCard = 0;
};

// The first card of a deal may go anywhere; then an empty pile takes a card of the first
// card's rank, and a pile in play only its top card's follower.
bool FitsPile(int card, const std::vector<int>& pile, int firstCard);
bool FitsAnyPile(int card, const Table& table);

// What a finished deal does to the scores. Each seat that emptied its hand gets a point for
// every card the others still hold, twice that when its last card opened a pile; every seat
// pays for its own cards left at the same rate. Then, if any score is below 20, all four get
// 100 more.
struct Payout {
    PerPlayer<int> scores;
    PerPlayer<int> paid;  // the change from the cards alone, without the 100
};
Payout Settle(const PerPlayer<int>& scoresBefore, const PerPlayer<int>& cardsLeft, bool lastCardOpenedAPile);

} // namespace kebda::sim::rules
