#pragma once

#include "ai/SeatKnowledge.h"
#include "game/GameState.h"

#include <array>
#include <cstdint>

namespace kebda {

// Everything seat 1 has seen of a deal up to a moment of the table, as a test of a guess at
// the hands it cannot see: the cards put down and in what order, so who passed when (a seat
// that passed held nothing a pile took); and, when the computers are the classic players,
// what their judgement showed: the prices on the auction's buttons, the opening card of a
// computer that opened, and every card a computer chose in play. A guess is a hand of card
// bits per seat 2..4 (seat 1's entry unused), as many cards as each holds now.
class SeatOneSight {
public:
    SeatOneSight(const GameState& table, bool classicComputers);

    const SeatKnowledge& Known() const { return known_; }
    std::uint64_t CannotHold(int seat) const { return known_.CannotHold[seat]; }
    const PerPlayer<int>& CardsLeft() const { return cardsLeft_; }

    // Whether seat `seat` (2..4) could hold `hand` now, by what it alone has shown.
    bool SeatFits(int seat, std::uint64_t hand) const;
    // Whether the guess as a whole fits the auction's asking price: the best of the three
    // computers' prices, when a computer held the start.
    bool AskingPriceFits(const PerPlayer<std::uint64_t>& hands) const;
    bool Fits(const PerPlayer<std::uint64_t>& hands) const;
    // The classic price seat `seat` puts on the start with `hand` and its cards put down.
    int PriceOf(int seat, std::uint64_t hand) const;
    // The card seat `seat` would open the deal with, holding `hand` and its cards put down.
    int OpeningCardOf(int seat, std::uint64_t hand) const;

private:
    struct Priced {
        int price = 0;
        int card = 0;
    };
    Priced Evaluate(int seat, std::uint64_t hand) const;

    SeatKnowledge known_;
    std::array<SeatKnowledge, 5> choicesOf_;  // per seat 1..4: only its own card choices
    PerPlayer<std::uint64_t> putDown_{};
    PerPlayer<int> cardsLeft_{};
    PerPlayer<int> prices_{};
    int startCard_ = NoStartCard;
    int starter_ = 0;
    int opener_ = 0;         // a computer that opened, 0 when none
    int askingPrice_ = -1;   // the best computer price, when a computer holds the start; -1: not a test
    bool classic_ = false;
    mutable GameState scratch_;
};

} // namespace kebda
