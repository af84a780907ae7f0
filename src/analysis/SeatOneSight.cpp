/*
 * Tests guessed hands of seats 2..4 against what seat 1 has seen. The constructor takes a snapshot
 * of the table: what seat 1 knows, each computer's own card choices, the cards each has put down,
 * who opened and the auction's prices. SeatFits judges one seat alone, and with classic computers
 * it reruns the start evaluation on a scratch table to compare price and opening card. Fits needs
 * every seat to fit and then the asking price, which depends on all three hands together.
 */
#include "analysis/SeatOneSight.h"

#include "ai/ClassicLikeness.h"
#include "ai/GoTable.h"
#include "ai/Stratego.h"
#include "game/Cards.h"

#include <algorithm>

namespace kebda {

namespace {

// Swallows the evaluation's lines so nothing is shown.
class NoLines : public LineSink {
public:
    void Clear() override {}
    void Append(const std::string&) override {}
    bool Wanted() const override { return false; }
};

HandRow HandOfBits(std::uint64_t held)
{
    HandRow hand;
    int slot = 1;
    // Fills slots from the lowest card up and stops after eight.
    for (int card = 1; card <= CardCount && slot <= 8; ++card)
        if (held >> card & 1)
            hand[slot++] = card;
    return hand;
}

} // namespace

SeatOneSight::SeatOneSight(const GameState& table, bool classicComputers)
    : known_(WhatTheSeatKnows(table, 1, table.Hands[1])), cardsLeft_(table.CardsLeft),
      startCard_(table.StartCard), starter_(table.Starter), classic_(classicComputers)
{
    for (int p = 2; p <= 4; ++p) {
        putDown_[p] = HeldCards(table.PlayedCards[p]);
        // A computer whose first played card is the start card opened the deal.
        if (startCard_ != NoStartCard && table.PlayedCards[p][1] == startCard_)
            opener_ = p;
        for (const SeenChoice& choice : known_.Choices)
            if (choice.Seat == p)
                choicesOf_[p].Choices.push_back(choice);
    }
    // What the buttons showed: each computer's offer while seat 1 held the start, else the
    // asking price, the best of them.
    if (starter_ == 1)
        prices_ = table.StartPrice;
    else
        askingPrice_ = table.StartPrice[1];
}

SeatOneSight::Priced SeatOneSight::Evaluate(int seat, std::uint64_t hand) const
{
    NoLines nobody;
    // The cards already put down are added back, so the evaluation sees the hand as it was at the
    // start.
    scratch_.Hands[seat] = HandOfBits(hand | putDown_[seat]);
    EvaluateStart(scratch_, nobody, seat);
    return {scratch_.StartPrice[seat], scratch_.Hands[seat][scratch_.StartChoice[seat].Slot]};
}

int SeatOneSight::PriceOf(int seat, std::uint64_t hand) const { return Evaluate(seat, hand).price; }

int SeatOneSight::OpeningCardOf(int seat, std::uint64_t hand) const { return Evaluate(seat, hand).card; }

bool SeatOneSight::SeatFits(int seat, std::uint64_t hand) const
{
    // The cheapest test runs first.
    if (hand & known_.CannotHold[seat])
        return false;
    if (!classic_)
        return true;
    // The evaluation runs only where a shown price or opening card can refute the hand.
    if (starter_ == 1 || seat == opener_) {
        const Priced priced = Evaluate(seat, hand);
        if (starter_ == 1 && priced.price != prices_[seat])
            return false;
        if (seat == opener_ && priced.card != startCard_)
            return false;
    }
    if (choicesOf_[seat].Choices.empty())
        return true;
    // Only this seat's entry is filled; the others stay 0.
    PerPlayer<std::uint64_t> hands{};
    hands[seat] = hand;
    return ChoicesUnlikeClassic(choicesOf_[seat], hands, startCard_) == 0;
}

bool SeatOneSight::Fits(const PerPlayer<std::uint64_t>& hands) const
{
    for (int p = 2; p <= 4; ++p)
        if (!SeatFits(p, hands[p]))
            return false;
    return AskingPriceFits(hands);
}

bool SeatOneSight::AskingPriceFits(const PerPlayer<std::uint64_t>& hands) const
{
    // With seat 1 holding the start, askingPrice_ stays -1 and nothing is tested.
    if (!classic_ || askingPrice_ < 0)
        return true;
    // Prices 0, 5 and 3 give 5, which must equal the asking price shown.
    int best = 0;
    for (int p = 2; p <= 4; ++p)
        best = std::max(best, PriceOf(p, hands[p]));
    return best == askingPrice_;
}

} // namespace kebda
