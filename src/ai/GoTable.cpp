#include "ai/GoTable.h"

#include "ai/Stratego.h"
#include "game/Auction.h"
#include "game/Cards.h"

#include <algorithm>
#include <string>

namespace kebda {

namespace {

constexpr int NoTotalYet = 32000;

int PriceFor(int total) { return (24 - total) / 2; }

std::string BuyHint(int price) { return " Megveszem a kezdést " + std::to_string(price) + " pontért!"; }

// Every trial pile starts with the candidate's rank, one pile per suit.
void SetPilesToRank(PileRecords& piles, int candidate)
{
    for (int j = 1; j <= 4; ++j) {
        piles[j].First = RankOf(candidate) + 8 * (j - 1);
        piles[j].Next = piles[j].First;
    }
}

void EvaluatePlayer(GameState& state, LineSink& memo, int p)
{
    const bool writes = memo.Wanted();
    if (writes)
        memo.Append("=================== PLAYER " + std::to_string(p) + "   ==============================");
    StartChoiceRecord& choice = state.StartChoice[p];
    choice = {0, NoTotalYet, 0};
    const HandRow trialHand = state.Hands[p];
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
                scores = ScoreTrialPiles(state.TrialPiles, trialHand, false);
            total = scores.Total;
            state.ProbeScore = scores.Score[SuitOf(candidate)];
            state.ProbeHeld = scores.Held[SuitOf(candidate)];
        }
        state.GoTable[p][i] = {total, state.ProbeScore, state.ProbeHeld};
        if (writes)
            memo.Append("---" + name + "sum:" + std::to_string(total) + "--------");

        // Same rank, same total: prefer the suit with the wider gaps, then the longer suit.
        const int key = 10 * state.ProbeScore + state.ProbeHeld;
        if (total < choice.MinTotal || (total == choice.MinTotal && key > choice.TieKey)) {
            choice = {i, total, key};
            state.StartPrice[p] = PriceFor(total);
        }
    }

    if (!writes)
        return;
    memo.Append("=================================================");
    std::string tableLine;
    for (int i = 1; i <= 8; ++i) {
        const GoTableEntry& entry = state.GoTable[p][i];
        tableLine += (i == choice.Slot ? "*" : "") + CardNames[trialHand[i]] + "=" + std::to_string(entry.Total) + ":" +
                     std::to_string(entry.SuitScore) + ":" + std::to_string(entry.SuitHeld) + ",";
    }
    memo.Append(tableLine);
}

void SetOffers(GameState& state, Board& board)
{
    for (ButtonModel& offer : board.Offer)
        offer.Caption.clear();
    for (int k = 2; k <= 4; ++k) {
        const int price = state.StartPrice[k];
        if (price > 0) {
            board.Offer[k].Caption = std::to_string(price);
            board.Offer[k].Hint = BuyHint(price);
        }
    }

    if (state.Turn == 1) {
        // The human holds the start: the computers bid for it.
        board.Offer[1].Visible = false;
        for (int k = 2; k <= 4; ++k)
            board.Offer[k].Visible = true;
        state.Buyer = 0;
        for (int k = 2; k <= 4; ++k)
            if (state.StartPrice[k] > 0 && (state.Buyer == 0 || state.StartPrice[k] > state.StartPrice[state.Buyer]))
                state.Buyer = k;
        if (state.Buyer != 0) {
            const int price = state.StartPrice[state.Buyer];
            board.Pass.Caption = std::to_string(price);
            board.Pass.Hint = " Eladom a kezdést " + std::to_string(price) + " pontért!";
        }
    } else {
        // A computer holds the start: the human may buy it at the best computer's price.
        board.Pass.Hint = PassHint;
        const int price = std::max({state.StartPrice[state.Starter], state.StartPrice[2], state.StartPrice[3],
                                    state.StartPrice[4]});
        state.StartPrice[1] = price;
        board.Offer[1].Caption = std::to_string(price) + " ";
        board.Offer[1].Visible = true;
        board.Offer[1].Hint = BuyHint(price);
    }
}

} // namespace

void MakeGoTable(GameState& state, Board& board, TableView& view)
{
    board.Pass.Enabled = true;
    LineSink& memo = view.Memo();
    memo.Clear();
    for (int p = 1; p <= 4; ++p)
        EvaluatePlayer(state, memo, p);

    SetOffers(state, board);

    for (int p = 2; p <= 4; ++p) {
        state.DealtHands[p][state.StartChoice[p].Slot] += HighlightedMark;
        if (state.OpenCards)
            view.RepaintTable();
    }
}

} // namespace kebda
