#include "RuleModel.h"

namespace kebda::sim::rules {

namespace {

constexpr int RanksPerSuit = 8;
constexpr int LowScore = 20;
constexpr int TopUp = 100;

} // namespace

int Suit(int card) { return (card - 1) / RanksPerSuit; }

int Rank(int card) { return (card - 1) % RanksPerSuit; }

int Follower(int card) { return Suit(card) * RanksPerSuit + (Rank(card) + 1) % RanksPerSuit + 1; }

bool FitsPile(int card, const std::vector<int>& pile, int firstCard)
{
    if (!pile.empty())
        return card == Follower(pile.back());
    return firstCard == 0 || Rank(card) == Rank(firstCard);
}

bool FitsAnyPile(int card, const Table& table)
{
    for (const std::vector<int>& pile : table.piles)
        if (FitsPile(card, pile, table.firstCard))
            return true;
    return false;
}

Payout Settle(const PerPlayer<int>& scoresBefore, const PerPlayer<int>& cardsLeft, bool lastCardOpenedAPile)
{
    const int rate = lastCardOpenedAPile ? 2 : 1;
    int allLeft = 0;
    for (int left : cardsLeft)
        allLeft += left;
    Payout payout;
    bool low = false;
    for (int p = 1; p <= 4; ++p) {
        payout.paid[p] = cardsLeft[p] == 0 ? rate * allLeft : -rate * cardsLeft[p];
        payout.scores[p] = scoresBefore[p] + payout.paid[p];
        low = low || payout.scores[p] < LowScore;
    }
    if (low)
        for (int& score : payout.scores)
            score += TopUp;
    return payout;
}

} // namespace kebda::sim::rules
