#include "ai/Klasszikus.h"

#include "ai/GoTable.h"
#include "ai/Stratego.h"
#include "game/Cards.h"

#include <cstdint>

namespace kebda {

void GiveStartCards(PileRecords& piles, int startCard)
{
    std::uint64_t firsts = 0;  // one bit per card that opens a pile
    bool anyEmpty = false;
    for (const PileRecord& pile : piles) {
        firsts |= std::uint64_t{1} << pile.First;
        anyEmpty = anyEmpty || pile.First == 0;
    }
    if (!anyEmpty)
        return;
    for (PileRecord& pile : piles) {
        if (pile.First != 0)
            continue;
        for (int offset = -24; offset <= 24; offset += 8) {
            const int card = startCard + offset;
            if (card >= 1 && card <= CardCount && (firsts >> card & 1) == 0)
                pile.First = card;
        }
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
