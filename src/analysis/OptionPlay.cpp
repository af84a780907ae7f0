/*
 * Builds the bit-level deals the analysis plays out and moves them forward. FastDealOf turns the
 * table into card bits with seat 1 to move, and StartOption applies one of seat 1's options to
 * such a deal. SeatOneMoves and ClassicStep then drive play from there. PutCard and PassTurn carry
 * every move, so the turn goes round the same way whichever function moved.
 */
#include "analysis/OptionPlay.h"

#include "ai/Klasszikus.h"
#include "ai/Stratego.h"
#include "game/Cards.h"

namespace kebda {

namespace {

// A card's bit in a 64-bit hand word, so a card number must stay below 64 for the shift to be
// defined.
std::uint64_t Bit(int card) { return std::uint64_t{1} << card; }

} // namespace

FastDeal FastDealOf(const GameState& table)
{
    FastDeal deal;
    for (int p = 1; p <= 4; ++p)
        deal.Held[p] = HeldCards(table.Hands[p]);
    deal.CardsLeft = table.CardsLeft;
    deal.Piles = table.Piles;
    deal.StartCard = table.StartCard;
    // Seat 1 is to move whatever `table.Turn` says, since the analysis always asks from seat 1's
    // side.
    deal.Turn = 1;
    return deal;
}

OptionStart StartOption(const GameState& table, const FastDeal& now, const SeatOneOption& option)
{
    using Kind = SeatOneOption::Kind;
    // Points start from seat 1's gains so far, so a settlement or a price is added onto them.
    OptionStart start{now, table.DealGains[1]};
    start.Deal.Turn = 1;
    switch (option.What) {
    case Kind::Keep: start.Opener = 1; break;
    case Kind::Buy:
        start.Opener = 1;
        start.Points -= option.Price;
        break;
    case Kind::Sell:
        start.Opener = option.Seat;
        start.Points += option.Price;
        break;
    case Kind::Decline: start.Opener = table.Starter; break;
    case Kind::Card:
        // A true result means the card ended the deal: the settlement is counted and the turn
        // stays. Otherwise the next seat is to move.
        if (PutCard(start.Deal, option.Card, option.Pile)) {
            start.Over = true;
            start.Points += PointsOf(start.Deal, 1, option.Card, 1);
        } else {
            PassTurn(start.Deal);
        }
        break;
    case Kind::Pass: PassTurn(start.Deal); break;
    }
    return start;
}

void OpenDeal(FastDeal& deal, int opener, int card, int pile)
{
    deal.Turn = opener;
    PutCard(deal, card, pile);
    PassTurn(deal);
}

int SeatOneMoves(const FastDeal& deal, CardOnPile (&moves)[20])
{
    const std::uint64_t held = deal.Held[1];
    int count = 0;
    std::uint64_t firsts = 0;
    for (const PileRecord& pile : deal.Piles)
        firsts |= Bit(pile.First);
    for (int k = 1; k <= 4; ++k) {
        const PileRecord& pile = deal.Piles[k];
        if (pile.First != 0) {
            // A started pile takes only its Next card.
            if (held & Bit(pile.Next))
                moves[count++] = {pile.Next, k};
            continue;
        }
        // Start-rank cards are the rank and every eighth number after it; rank 3 gives 3, 11, 19,
        // 27 while within CardCount. Each empty pile lists them all again, hence at most 4 + 4 x 4
        // moves.
        for (int card = RankOf(deal.StartCard); card <= CardCount; card += 8)
            if ((held & Bit(card)) && !(firsts & Bit(card)))
                moves[count++] = {card, k};
    }
    return count;
}

int ClassicStep(FastDeal& deal, int& lastCard)
{
    // ClassicPile works on a copy, so the records PutCard receives are still `deal.Piles` as they
    // stood.
    PileRecords trial = deal.Piles;
    const int pile = ClassicPile(deal.Held[deal.Turn], trial, deal.StartCard);
    if (pile != 0) {
        const int mover = deal.Turn;
        lastCard = trial[pile].Next;
        if (PutCard(deal, lastCard, pile))
            return mover;
    }
    // Reached both when no pile takes a card and when the card put down did not end the deal.
    PassTurn(deal);
    return 0;
}

} // namespace kebda
