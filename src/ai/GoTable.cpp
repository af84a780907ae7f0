/*
 * Prices the start for every player by trying each card of a hand as the deal's first card. For
 * each candidate it starts the four trial piles at the candidate's rank, scores the hand against
 * them, and records the total and the candidate's suit score in GoTable. The candidate with the
 * lowest total, ties broken by suit, becomes StartChoice[p] and sets StartPrice[p]. With a memo
 * wanted, the scoring goes through STRATEGO, which writes its reasoning; otherwise each rank is
 * scored only once.
 */
#include "ai/GoTable.h"

#include "ai/Klasszikus.h"
#include "ai/Stratego.h"
#include "game/ComputerMove.h"
#include "game/Cards.h"

#include <cstdint>
#include <string>

namespace kebda {

namespace {

// Larger than any total the scoring can give, so the first candidate always replaces it.
constexpr int NoTotalYet = 32000;

// A lower total gives a higher price, e.g. total 10 gives (24-10)/2 = 7, and 30 gives -3 because
// integer division truncates toward zero.
int PriceFor(int total) { return (24 - total) / 2; }

// Every trial pile starts with the candidate's rank, one pile per suit.
void SetPilesToRank(PileRecords& piles, int candidate)
{
    for (int j = 1; j <= 4; ++j) {
        // Card codes step by 8 per suit: a rank value of 3 would give the piles 3, 11, 19 and 27.
        piles[j].First = RankOf(candidate) + 8 * (j - 1);
        piles[j].Next = piles[j].First;
    }
}

} // namespace

void EvaluateStart(GameState& state, LineSink& memo, int p)
{
    const bool writes = memo.Wanted();
    if (writes)
        memo.Append("=================== PLAYER " + std::to_string(p) + "   ==============================");
    StartChoiceRecord& choice = state.StartChoice[p];
    // Clears the slot and key and sets MinTotal to the sentinel before any candidate is scored.
    choice = {0, NoTotalYet, 0};
    const HandRow trialHand = state.Hands[p];
    const std::uint64_t held = HeldCards(trialHand);
    // STRATEGO writes only when DebugPlayer is 1 or at least 5, so p+4 (5..8) switches on the
    // auction report for this player.
    state.DebugPlayer = p + 4;

    Indexed<TrialScores, 1, 8> byRank;
    for (TrialScores& scores : byRank)
        scores.Total = -1;  // not scored yet
    for (int i = 1; i <= 8; ++i) {
        const int candidate = trialHand[i];
        const std::string& name = CardNames[candidate];
        state.ProbeScore = 0;
        state.ProbeHeld = 0;
        state.ProbeCard = candidate;
        if (writes)
            memo.Append("-----------------" + name + "-----------------");
        SetPilesToRank(state.TrialPiles, candidate);

        int total = 0;
        if (writes) {
            int slot = 0;
            int pile = 0;
            STRATEGO(state, memo, trialHand, slot, pile, total);
        } else {
            // Without a report the card choice's only results here are the total and the
            // probe, which depend on the candidate's rank alone: score each rank once.
            TrialScores& scores = byRank[RankOf(candidate)];
            if (scores.Total < 0)
                scores = ScoreTrialPiles(state.TrialPiles, held, false);
            total = scores.Total;
            state.ProbeScore = scores.Score[SuitOf(candidate)];
            state.ProbeHeld = scores.Held[SuitOf(candidate)];
        }
        state.GoTable[p][i] = {total, state.ProbeScore, state.ProbeHeld};
        if (writes)
            memo.Append("---" + name + "sum:" + std::to_string(total) + "--------");

        // Same rank, same total: prefer the suit with the wider gaps, then the longer suit.
        const int key = 10 * state.ProbeScore + state.ProbeHeld;
        // The comparisons are strict, so on an equal total and key the earlier slot stays chosen.
        if (total < choice.MinTotal || (total == choice.MinTotal && key > choice.TieKey)) {
            choice = {i, total, key};
            state.StartPrice[p] = PriceFor(total);
        }
    }

    // Without a memo, the summary line below is not built.
    if (!writes)
        return;
    memo.Append("=================================================");
    std::string tableLine;
    for (int i = 1; i <= 8; ++i) {
        const GoTableEntry& entry = state.GoTable[p][i];
        // A star marks the chosen slot; each entry reads name=total:suit score:suit held.
        tableLine += (i == choice.Slot ? "*" : "") + CardNames[trialHand[i]] + "=" + std::to_string(entry.Total) + ":" +
                     std::to_string(entry.SuitScore) + ":" + std::to_string(entry.SuitHeld) + ",";
    }
    memo.Append(tableLine);
}

void MakeGoTable(GameState& state, Board& board, TableView& view)
{
    Klasszikus classic;
    // Every seat is priced by the classic player.
    PriceTheStart(state, board, view, {&classic, &classic, &classic, &classic});
}

} // namespace kebda
