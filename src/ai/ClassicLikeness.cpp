/*
 * Counts the seen choices that ClassicPile would not repeat, given the guessed hand plus the cards
 * put down since.
 */
#include "ai/ClassicLikeness.h"

#include "ai/Klasszikus.h"

namespace kebda {

int ChoicesUnlikeClassic(const SeatKnowledge& known, const PerPlayer<std::uint64_t>& hands, int startCard)
{
    int unlike = 0;
    for (const SeenChoice& choice : known.Choices) {
        PileRecords trial = choice.Piles;
        const int pile = ClassicPile(hands[choice.Seat] | choice.PutDownSince, trial, startCard);
        // No fitting pile, or a different next card, counts as one.
        unlike += pile == 0 || trial[pile].Next != choice.Card;
    }
    return unlike;
}

} // namespace kebda
