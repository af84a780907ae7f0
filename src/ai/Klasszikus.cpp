#include "ai/Klasszikus.h"

#include "ai/GoTable.h"
#include "ai/Stratego.h"
#include "game/Cards.h"

#include <bit>
#include <cstdint>

namespace kebda {

void GiveStartCards(PileRecords& piles, int startCard)
{
    // Most card choices come with every pile started: four comparisons, no loop.
    if (piles[1].First != 0 && piles[2].First != 0 && piles[3].First != 0 && piles[4].First != 0)
        return;
    std::uint64_t firsts = 0;  // one bit per card that opens a pile
    for (const PileRecord& pile : piles)
        firsts |= std::uint64_t{1} << pile.First;
    std::uint64_t startRank = 0;  // one bit per card of the start rank
    for (int offset = -24; offset <= 24; offset += 8) {
        const int card = startCard + offset;
        if (card >= 1 && card <= CardCount)
            startRank |= std::uint64_t{1} << card;
    }
    for (PileRecord& pile : piles) {
        if (pile.First != 0)
            continue;
        const std::uint64_t free = startRank & ~firsts;
        if (free != 0)
            pile.First = static_cast<int>(std::bit_width(free)) - 1;  // the highest
        firsts |= std::uint64_t{1} << pile.First;
        pile.Next = pile.First;
    }
}

int ClassicPile(std::uint64_t held, PileRecords& trialPiles, int startCard)
{
    GiveStartCards(trialPiles, startCard);
    return BestServablePile(ScoreTrialPiles(trialPiles, held, true), held, trialPiles);
}

void Klasszikus::PriceStart(GameState& state, LineSink& memo, int seat) { EvaluateStart(state, memo, seat); }

CardChoice Klasszikus::ChooseCard(GameState& state, LineSink& memo, const HandRow& hand)
{
    GiveStartCards(state.TrialPiles, state.StartCard);
    CardChoice choice;
    int total = 0;
    STRATEGO(state, memo, hand, choice.Slot, choice.Pile, total);
    return choice;
}

} // namespace kebda
