#pragma once

#include "game/GameState.h"
#include "game/LineSink.h"

#include <cstdint>

namespace kebda {

// The four trial piles scored for a hand the way the card choice scores them, before the
// piles the hand cannot serve are dropped.
struct TrialScores {
    Indexed<int, 1, 4> Score;
    Indexed<int, 1, 4> Held;
    int Total = 0;
    bool operator==(const TrialScores&) const = default;
};
TrialScores ScoreTrialPiles(const PileRecords& trialPiles, const HandRow& hand, bool duringPlay);

// The same for a hand given as one bit per card code held (bit c for card c).
TrialScores ScoreTrialPiles(const PileRecords& trialPiles, std::uint64_t held, bool duringPlay);
std::uint64_t HeldCards(const HandRow& hand);
// The other way: the cards of `held` in ascending slots from slot 1, the rest of the slots 0.
HandRow HandOfBits(std::uint64_t held);

// The hand slot holding `card`, the first if several, 0 if none. All eight slots are looked
// at, so that where the card lies costs no mispredicted jump.
inline int SlotOf(const HandRow& hand, int card)
{
    int found = 0;
    for (int slot = 8; slot >= 1; --slot)
        found = hand[slot] == card ? slot : found;
    return found;
}

// The pile the card choice takes: the best score among the piles the hand can serve, the
// lowest number among equals, 0 when none scores above 0.
int BestServablePile(const TrialScores& scores, std::uint64_t held, const PileRecords& trialPiles);

// Scores the four trial piles for a hand and picks the card to put down: the next card of
// the best pile the hand can serve. slot and bestPile are 0 when there is none; total is the
// sum of all four pile scores. Sets ProbeScore and ProbeHeld for the pile whose Next is
// ProbeCard. DebugPlayer 1 or 5..8 writes the reasoning to memo.
void STRATEGO(GameState& state, LineSink& memo, const HandRow& hand, int& slot, int& bestPile, int& total);

} // namespace kebda
