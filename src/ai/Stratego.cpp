#include "ai/Stratego.h"

#include "game/Cards.h"

#include <array>
#include <cstdint>
#include <string>

namespace kebda {

namespace {

bool Holds(std::uint64_t held, int card) { return card >= 0 && card < 64 && (held >> card & 1) != 0; }

// Hand slot holding the card, 0 if none.
int SlotOf(const HandRow& hand, int card)
{
    for (int slot = 1; slot <= 8; ++slot)
        if (hand[slot] == card)
            return slot;
    return 0;
}

// The eight cards of a suit in cycle order from `next`, as held or not.
struct SuitWalk {
    int Held = 0;       // cards held
    int LastHeld = -1;  // step 0..7 of the last held card
};

// For each set of held steps (bit i: step i), how many and the last one.
constexpr std::array<SuitWalk, 256> StepTable = [] {
    std::array<SuitWalk, 256> table{};
    for (unsigned steps = 1; steps < 256; ++steps)
        for (int i = 0; i < 8; ++i)
            if (steps >> i & 1) {
                ++table[steps].Held;
                table[steps].LastHeld = i;
            }
    return table;
}();

SuitWalk WalkFrom(std::uint64_t held, int next)
{
    if (next < 1 || next > CardCount)
        return {};
    const int suitBase = 8 * (SuitOf(next) - 1) + 1;
    const unsigned suit = static_cast<unsigned>(held >> suitBase) & 0xFFu;
    const int from = RankOf(next) - 1;
    const unsigned steps = ((suit >> from) | (suit << (8 - from))) & 0xFFu;  // bit i: step i held
    return StepTable[steps];
}

// "Suit: next -> " and per step the held card's name or "*", each with a comma.
std::string PileText(std::uint64_t held, int next)
{
    std::string text = SuitNames[next] + ": " + CardNames[next] + " -> ";
    int walk = next;
    for (int step = 1; step <= 8; ++step) {
        text += Holds(held, walk) ? CardNames[walk] + "," : std::string("*,");
        walk = Inci(walk);
    }
    return text;
}

struct Weights {
    int Gap;   // per card the player must wait for
    int Hold;  // per card the player holds
};

} // namespace

// One bit per card code held; an emptied slot (0) holds nothing.
std::uint64_t HeldCards(const HandRow& hand)
{
    std::uint64_t held = 0;
    for (int card : hand)
        held |= std::uint64_t{1} << card;
    return held & ~std::uint64_t{1};
}

TrialScores ScoreTrialPiles(const PileRecords& trialPiles, const HandRow& hand, bool duringPlay)
{
    return ScoreTrialPiles(trialPiles, HeldCards(hand), duringPlay);
}

int BestServablePile(const TrialScores& scores, std::uint64_t held, const PileRecords& trialPiles)
{
    int best = 0;
    int bestPile = 0;
    for (int k = 1; k <= 4; ++k) {
        if (Holds(held, trialPiles[k].Next) && scores.Score[k] > best) {
            best = scores.Score[k];
            bestPile = k;
        }
    }
    return bestPile;
}

TrialScores ScoreTrialPiles(const PileRecords& trialPiles, std::uint64_t held, bool duringPlay)
{
    // Before the first card only the waiting counts; during play held cards and the pile matter too.
    const Weights weights = duringPlay ? Weights{1000, 100} : Weights{1, 0};
    TrialScores scores;
    for (int k = 1; k <= 4; ++k) {
        const PileRecord& pile = trialPiles[k];
        // Walking the suit from the next card, each held card scores its bonus and the gap
        // since the previous held card; together the gaps are every card not held that
        // comes before the last held one.
        const SuitWalk walk = WalkFrom(held, pile.Next);
        if (walk.Held > 0) {
            scores.Score[k] = weights.Hold * walk.Held + weights.Gap * (walk.LastHeld + 1 - walk.Held);
            scores.Held[k] = walk.Held;
        }
        if (duringPlay)
            scores.Score[k] += pile.Count * 10 + k;
        scores.Total += scores.Score[k];
    }
    return scores;
}

void STRATEGO(GameState& state, LineSink& memo, const HandRow& hand, int& slot, int& bestPile, int& total)
{
    // The reasoning is spelled out only for the human's check and the auction report, and
    // only when someone keeps it; otherwise no text is built at all.
    const bool writes = (state.DebugPlayer == 1 || state.DebugPlayer >= 5) && memo.Wanted();
    if (state.DebugPlayer == 1) {
        memo.Clear();
        if (writes) {
            std::string handText;
            for (int card : hand)
                handText += CardNames[card] + ",";
            memo.Append("Lap:" + handText);
        }
    }

    const std::uint64_t held = HeldCards(hand);
    const TrialScores scores = ScoreTrialPiles(state.TrialPiles, held, state.StartCard != NoStartCard);
    total = scores.Total;
    slot = 0;
    for (int k = 1; k <= 4; ++k) {
        if (state.TrialPiles[k].Next == state.ProbeCard) {
            state.ProbeScore = scores.Score[k];
            state.ProbeHeld = scores.Held[k];
        }
    }

    if (writes) {
        for (int k = 1; k <= 4; ++k) {
            const int next = state.TrialPiles[k].Next;
            const int shown = Holds(held, next) ? scores.Score[k] : 0;  // a pile the hand cannot serve scores 0
            memo.Append(PileText(held, next) + " Pont:" + std::to_string(shown) + ":" + std::to_string(scores.Held[k]));
        }
    }

    bestPile = BestServablePile(scores, held, state.TrialPiles);

    if (bestPile != 0) {
        const int card = state.TrialPiles[bestPile].Next;
        if (writes && state.DebugPlayer == 1)
            memo.Append("Nyero lap:" + CardNames[card] + ": ");
        slot = SlotOf(hand, card);
    }
}

} // namespace kebda
