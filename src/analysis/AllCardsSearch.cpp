/*
 * Values each of seat 1's options with every hand in sight. Value applies the option and then lets
 * Continue step the classic players until a deal ends or seat 1 is to move. At that point
 * BestAtSeatOne tries each of seat 1's moves and keeps the highest result. Continue and
 * BestAtSeatOne call each other, and seen_ keeps the results across calls, so positions reached
 * from several decisions of one deal are searched once.
 */
#include "analysis/AllCardsSearch.h"

#include "analysis/OptionPlay.h"

#include "game/Cards.h"

#include <algorithm>
#include <climits>

namespace kebda {

std::size_t AllCardsSearch::KeyHash::operator()(const Key& key) const
{
    // Starts from the packed pile firsts and folds in each seat's held bits, multiplying by a
    // fixed odd constant after each one. The final xor with the hash shifted right by 29 spreads
    // high bits into the low bits the table uses.
    std::uint64_t hash = key.firsts;
    for (std::uint64_t held : key.held)
        hash = (hash ^ held) * 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(hash ^ hash >> 29);
}

int AllCardsSearch::Value(const SeatOneDecision& decision, const SeatOneOption& option)
{
    const OptionStart start = StartOption(decision.Table, FastDealOf(decision.Table), option);
    if (start.Over)
        return start.Points;
    // When seat 1 opens, BestOpening searches every card and pile. A computer opener puts its
    // StartChoice card on the pile of that card's suit.
    if (start.Opener == 1)
        return start.Points + BestOpening(start.Deal);
    if (start.Opener != 0) {
        const GameState& table = decision.Table;
        const int card = table.Hands[start.Opener][table.StartChoice[start.Opener].Slot];
        FastDeal deal = start.Deal;
        OpenDeal(deal, start.Opener, card, SuitOf(card));
        return start.Points + Continue(deal);
    }
    return start.Points + Continue(start.Deal);
}

std::vector<int> AllCardsSearch::Values(const SeatOneDecision& decision)
{
    std::vector<int> values;
    for (const SeatOneOption& option : decision.Options)
        values.push_back(Value(decision, option));
    return values;
}

int AllCardsSearch::Continue(FastDeal deal)
{
    // Every round puts a card down, so the deal ends within 32 rounds.
    for (int step = 0; step < 4 * 33; ++step) {
        if (deal.Turn == 1)
            return BestAtSeatOne(deal);
        int lastCard = 0;
        // A nonzero winner means the deal ended. PointsOf scores it for seat 1 from the winner and
        // the last card put down.
        if (const int winner = ClassicStep(deal, lastCard))
            return PointsOf(deal, winner, lastCard, 1);
    }
    return 0;
}

int AllCardsSearch::BestAtSeatOne(const FastDeal& deal)
{
    // Pile k's First sits in byte k-1 of firsts. The turn is not part of the key, because this is
    // reached only when Turn is 1.
    Key key{deal.Held, 0};
    for (int k = 1; k <= 4; ++k)
        key.firsts |= static_cast<std::uint32_t>(deal.Piles[k].First) << (8 * (k - 1));
    if (const auto found = seen_.find(key); found != seen_.end())
        return found->second;

    CardOnPile moves[20];
    const int count = SeatOneMoves(deal, moves);
    int best = INT_MIN;
    // With no move, seat 1 passes and the classic players carry on. Without this, best would stay
    // INT_MIN.
    if (count == 0) {
        FastDeal next = deal;
        PassTurn(next);
        best = Continue(next);
    }
    for (int i = 0; i < count; ++i) {
        FastDeal next = deal;
        // A true return means this card ended the deal with seat 1 winning. Otherwise seat 1's
        // move is followed by the others' play.
        if (PutCard(next, moves[i].Card, moves[i].Pile)) {
            best = std::max(best, PointsOf(next, 1, moves[i].Card, 1));
        } else {
            PassTurn(next);
            best = std::max(best, Continue(next));
        }
    }
    seen_.emplace(key, best);
    return best;
}

int AllCardsSearch::BestOpening(const FastDeal& deal)
{
    int best = INT_MIN;
    // Bit c of Held[1] marks card c. If seat 1 holds nothing, the result stays INT_MIN.
    for (int card = 1; card <= CardCount; ++card) {
        if (!(deal.Held[1] >> card & 1))
            continue;
        for (int pile = 1; pile <= 4; ++pile) {
            FastDeal next = deal;
            OpenDeal(next, 1, card, pile);
            best = std::max(best, Continue(next));
        }
    }
    return best;
}

} // namespace kebda
