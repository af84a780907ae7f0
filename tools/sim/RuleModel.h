#pragma once

#include "game/GameState.h"

#include <optional>
#include <vector>

// The rules once more, written down apart from the game's own code so that the checker can
// hold the game to them: who may sell or buy the start, where a card may go, and what a
// finished deal pays.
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

// The first card of a deal may go anywhere; then an empty pile (top 0) takes a card of the
// first card's rank, and a pile in play only its top card's follower.
bool FitsPile(int card, int top, int firstCard);
int Top(const std::vector<int>& pile);  // 0 for an empty pile
bool FitsAnyPile(int card, const Table& table);

// A computer that opens the deal puts its card on the pile numbered like the card's suit.
int OpeningPile(int card);

// The start changing hands: the buyer pays the seller the price, once.
struct Sale {
    int seller = 0;
    int buyer = 0;
    int price = 0;
};

// The auction for the start, before the deal's first card. The start is the starter's by
// rotation and changes hands at most once. Seat 1, holding it, sells it with PASS to the
// best bidder: the computer with the highest price above 0, the lower seat on a tie. A
// computer holding it keeps it when seat 1 passes; seat 1 may buy it at the highest computer
// price, when that is above 0. Whoever holds the start at the end opens the deal, and the
// first card ends the auction.
class Auction {
public:
    Auction() = default;
    // `prices`: the computers' prices for the start (seats 2..4), as each one set its own.
    Auction(int starter, const PerPlayer<int>& prices);

    std::optional<Sale> SeatOnePasses();
    // Seat 1, holding the start, clicks a computer's offer: sold at that offer, when above 0.
    std::optional<Sale> SeatOneSellsTo(int buyer);
    std::optional<Sale> SeatOneBuys();
    void FirstCardDown() { over_ = true; }
    int Holder() const { return holder_; }

    int BestBidder() const;
    int AskingPrice() const;

private:
    std::optional<Sale> Sell(int seller, int buyer, int price);

    int starter_ = 0;
    int holder_ = 0;
    PerPlayer<int> prices_{};
    bool sold_ = false;
    bool over_ = false;
};

// Whose move it is. Seats move round the table, 1, 2, 3, 4, 1, ..., none left out, from
// the seat that holds the start once the auction is over. A computer's start waits for seat
// 1's answer: nobody moves until seat 1 buys it or lets it be.
class TurnOrder {
public:
    TurnOrder() = default;
    explicit TurnOrder(int starter) : toMove_(starter), waitsForSeatOne_(starter != 1) {}

    // Seat 1 answered the auction (bought, sold or let a computer keep the start), which
    // `holder` holds now.
    void Answered(int holder);
    // False when it was not `seat`'s move; the next seat's move either way.
    bool Moved(int seat);

    int ToMove() const { return toMove_; }
    bool WaitsForSeatOne() const { return waitsForSeatOne_; }

private:
    int toMove_ = 1;
    bool waitsForSeatOne_ = false;
};

int NextSeat(int seat);

// The sale's payment: the buyer's score goes down by the price, the seller's up; each
// one's deal gain is the price, lost or won.
void Pay(const Sale& sale, PerPlayer<int>& scores, PerPlayer<int>& gains);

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
