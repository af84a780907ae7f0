#include "ai/FastDeal.h"

#include "ai/Klasszikus.h"
#include "game/Cards.h"

namespace kebda {

bool PutCard(FastDeal& deal, int card, int pile)
{
    if (deal.StartCard == NoStartCard)
        deal.StartCard = card;
    PileRecord& record = deal.Piles[pile];
    if (record.First == 0)
        record.First = card;
    record.Next = Inci(card);
    ++record.Count;
    deal.Held[deal.Turn] &= ~(std::uint64_t{1} << card);
    return --deal.CardsLeft[deal.Turn] == 0;
}

int PointsOf(const FastDeal& deal, int winner, int lastCard, int seat)
{
    // Going out with a card that opened a pile doubles everything.
    int multiplier = 1;
    for (const PileRecord& pile : deal.Piles)
        if (pile.First == lastCard)
            multiplier = 2;
    int allLeft = 0;
    for (int left : deal.CardsLeft)
        allLeft += left;
    return multiplier * (seat == winner ? allLeft : -deal.CardsLeft[seat]);
}

int PlayClassicTurn(FastDeal& deal, int& lastCard)
{
    PileRecords trial = deal.Piles;
    const int pile = ClassicPile(deal.Held[deal.Turn], trial, deal.StartCard);
    if (pile != 0) {
        const int mover = deal.Turn;
        lastCard = trial[pile].Next;
        if (PutCard(deal, lastCard, pile))
            return mover;
    }
    PassTurn(deal);
    return 0;
}

int PlayOut(FastDeal deal, int seat)
{
    // Every seat can always go on until someone is out: a pile's next card or an unplayed
    // card of the start rank is always in some hand. The bound only guards bad input.
    for (int step = 0; step < 200; ++step) {
        int lastCard = 0;
        if (const int winner = PlayClassicTurn(deal, lastCard))
            return PointsOf(deal, winner, lastCard, seat);
    }
    return 0;
}

} // namespace kebda
