#include "ai/Stratego.h"

#include "game/Cards.h"

#include <array>
#include <cstdint>
#include <string>

namespace kebda {

namespace {

// Both tests are always made: whether a card is held is nothing a branch predictor can learn.
bool Holds(std::uint64_t held, int card)
{
    return (static_cast<unsigned>(card) < 64) & ((held >> (card & 63) & 1) != 0);
}


// The eight cards of a suit in cycle order from a pile's next card, as held or not.
struct SuitWalk {
    std::uint8_t Held = 0;  // cards held
    std::uint8_t Gaps = 0;  // cards not held before the last held one: the waiting
};

// For each set of held steps (bit i: step i), how many and the waiting before the last one.
constexpr std::array<SuitWalk, 256> StepTable = [] {
    std::array<SuitWalk, 256> table{};
    for (unsigned steps = 1; steps < 256; ++steps) {
        int held = 0;
        int last = 0;
        for (int i = 0; i < 8; ++i)
            if (steps >> i & 1) {
                ++held;
                last = i;
            }
        table[steps] = {static_cast<std::uint8_t>(held), static_cast<std::uint8_t>(last + 1 - held)};
    }
    return table;
}();

// Each suit's eight card bits twice over, sixteen bits a suit: the eight cards from any card
// in cycle order are then one shift away, with no rotation per pile.
std::uint64_t SuitCycles(std::uint64_t held)
{
    std::uint64_t suits = held >> 1 & 0xFFFFFFFFu;  // bit c-1: card c
    suits = (suits | suits << 16) & 0x0000FFFF0000FFFFu;
    suits = (suits | suits << 8) & 0x00FF00FF00FF00FFu;  // suit s's byte at bit 16(s-1)
    return suits | suits << 8;
}

SuitWalk WalkFrom(std::uint64_t cycles, int next)
{
    const unsigned from = static_cast<unsigned>(next - 1);  // card bit; out of range for no card
    if (from >= CardCount)
        return {};
    return StepTable[cycles >> (from + (from & ~7u)) & 0xFFu];  // suit's 16-bit lane, then the rank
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

} // namespace

// One bit per card code held; an emptied slot (0) holds nothing.
std::uint64_t HeldCards(const HandRow& hand)
{
    std::uint64_t held = 0;
#pragma GCC unroll 8  // every card choice starts here: eight shifts, no loop
    for (int card : hand)
        held |= std::uint64_t{1} << card;
    return held & ~std::uint64_t{1};
}

HandRow HandOfBits(std::uint64_t held)
{
    HandRow hand;
    int slot = 1;
    for (int card = 1; card <= CardCount && slot <= 8; ++card)
        if (held >> card & 1)
            hand[slot++] = card;
    return hand;
}

TrialScores ScoreTrialPiles(const PileRecords& trialPiles, const HandRow& hand, bool duringPlay)
{
    return ScoreTrialPiles(trialPiles, HeldCards(hand), duringPlay);
}

int BestServablePile(const TrialScores& scores, std::uint64_t held, const PileRecords& trialPiles)
{
    // Without jumps: which pile wins depends on the cards, so a jump would often be mispredicted.
    int best = 0;
    int bestPile = 0;
    for (int k = 1; k <= 4; ++k) {
        const bool better = Holds(held, trialPiles[k].Next) & (scores.Score[k] > best);
        best = better ? scores.Score[k] : best;
        bestPile = better ? k : bestPile;
    }
    return bestPile;
}

TrialScores ScoreTrialPiles(const PileRecords& trialPiles, std::uint64_t held, bool duringPlay)
{
    const std::uint64_t cycles = SuitCycles(held);
    TrialScores scores;
#pragma GCC unroll 4  // the hottest loop of a headless deal: four piles, straight through
    for (int k = 1; k <= 4; ++k) {
        const PileRecord& pile = trialPiles[k];
        // Walking the suit from the next card, each held card scores its bonus and the gap
        // since the previous held card; together the gaps are every card not held that
        // comes before the last held one. Before the first card only the waiting counts;
        // during play held cards and the pile matter too.
        const SuitWalk walk = WalkFrom(cycles, pile.Next);
        scores.Held[k] = walk.Held;
        scores.Score[k] = duringPlay ? 100 * walk.Held + 1000 * walk.Gaps + pile.Count * 10 + k : walk.Gaps;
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
