#include "ai/Stratego.h"

#include "game/Cards.h"

#include <string>

namespace kebda {

namespace {

// Hand slot holding the card, 0 if none.
int SlotOf(const HandRow& hand, int card)
{
    for (int slot = 1; slot <= 8; ++slot)
        if (hand[slot] == card)
            return slot;
    return 0;
}

struct Weights {
    int Gap;   // per card the player must wait for
    int Hold;  // per card the player holds
};

} // namespace

void STRATEGO(GameState& state, LineSink& memo, const HandRow& hand, int& slot, int& bestPile, int& total)
{
    // The reasoning is spelled out only for the human's check and the auction report; a
    // computer's move during play writes nothing, so it builds no text either.
    const bool writes = state.DebugPlayer == 1 || state.DebugPlayer >= 5;
    if (state.DebugPlayer == 1) {
        std::string handText;
        for (int card : hand)
            handText += CardNames[card] + ",";
        memo.Clear();
        memo.Append("Lap:" + handText);
    }

    // Before the first card only the waiting counts; during play held cards and the pile matter too.
    const bool duringPlay = state.StartCard != NoStartCard;
    const Weights weights = duringPlay ? Weights{1000, 100} : Weights{1, 0};

    total = 0;
    slot = 0;
    bestPile = 0;
    Indexed<int, 1, 4> pileScore;
    Indexed<int, 1, 4> heldCount;
    Indexed<std::string, 1, 4> pileText;

    for (int k = 1; k <= 4; ++k) {
        const PileRecord& pile = state.TrialPiles[k];
        int gap = 0;
        int walk = pile.Next;
        if (writes)
            pileText[k] = SuitNames[walk] + ": " + CardNames[walk] + " -> ";
        for (int step = 1; step <= 8; ++step) {
            if (SlotOf(hand, walk) != 0) {
                pileScore[k] += weights.Hold + gap;
                total += weights.Hold + gap;
                gap = 0;
                if (writes)
                    pileText[k] += CardNames[walk] + ",";
                ++heldCount[k];
            } else {
                gap += weights.Gap;
                if (writes)
                    pileText[k] += "*,";
            }
            walk = Inci(walk);
        }
        if (duringPlay) {
            const int pileTerm = pile.Count * 10 + k;
            pileScore[k] += pileTerm;
            total += pileTerm;
        }
        if (pile.Next == state.ProbeCard) {
            state.ProbeScore = pileScore[k];
            state.ProbeHeld = heldCount[k];
        }
    }

    for (int k = 1; k <= 4; ++k)
        if (SlotOf(hand, state.TrialPiles[k].Next) == 0)
            pileScore[k] = 0;  // the hand cannot serve this pile

    if (writes)
        for (int k = 1; k <= 4; ++k)
            memo.Append(pileText[k] + " Pont:" + std::to_string(pileScore[k]) + ":" + std::to_string(heldCount[k]));

    int best = 0;
    for (int k = 1; k <= 4; ++k) {
        if (pileScore[k] > best) {
            best = pileScore[k];
            bestPile = k;
        }
    }

    if (bestPile != 0) {
        const int card = state.TrialPiles[bestPile].Next;
        if (state.DebugPlayer == 1)
            memo.Append("Nyero lap:" + CardNames[card] + ": ");
        slot = SlotOf(hand, card);
    }
}

} // namespace kebda
