#include "analysis/AllCardsSearch.h"

#include "PlayedDeals.h"

#include "ai/Klasszikus.h"
#include "game/KeptDealReplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace kebda {
namespace {

// Seat 1's best points from here, tried through the table itself: every option at every
// turn of seat 1, the timer ticking between them, the deal settled by the rules.
int BestThroughTheTable(GameState state, Board board, HeadlessView& view)
{
    while (board.TimerEnabled && !(state.Turn == 1 && !state.GameOver))
        PlayStep(state, board, view, {KeptStep::Kind::Tick});
    if (!board.TimerEnabled)
        return state.DealGains[1];
    int best = INT_MIN;
    for (const SeatOneOption& option : CardOptions(state, board)) {
        GameState next = state;
        Board nextBoard = board;
        PlayStep(next, nextBoard, view, *StepOf(option));
        best = std::max(best, BestThroughTheTable(std::move(next), std::move(nextBoard), view));
    }
    return best;
}

int ValueThroughTheTable(const SeatOneDecision& decision, const SeatOneOption& option, ComputerPlayer& computers)
{
    GameState state = decision.Table;
    Board board = decision.Buttons;
    state.Players.fill(&computers);
    HeadlessView view;
    if (const std::optional<KeptStep> step = StepOf(option))
        PlayStep(state, board, view, *step);
    return BestThroughTheTable(std::move(state), std::move(board), view);
}

struct DealCase {
    std::uint64_t seed;
    int starterBefore;
};

// Seat 1 holding the start and keeping or selling it, a computer's start declined or
// bought, and decisions in play of every kind.
const DealCase Deals[] = {
    {31, 0}, {32, 1}, {33, 2}, {34, 3}, {35, 0}, {36, 1}, {37, 2}, {38, 3},
    {39, 0}, {40, 1}, {41, 2}, {42, 3}, {43, 0}, {44, 1}, {45, 2}, {46, 3},
};

// The search with every card in sight gives each option the points the table itself would
// come to with seat 1 playing its best line from there.
TEST(AllCardsSearch, AgreesWithEveryLineThroughTheTable)
{
    Klasszikus classic;
    for (const DealCase& c : Deals) {
        const PlayedDeal played =
            PlayDeal(c.seed, c.starterBefore, classic, [&](int count, int n) { return (n + static_cast<int>(c.seed)) % count; });
        const DealDecisions listed = ListSeatOneDecisions(played.Deal, classic);
        ASSERT_TRUE(listed.Replayed);
        AllCardsSearch search;
        for (std::size_t d = 0; d < listed.Decisions.size(); ++d) {
            const SeatOneDecision& decision = listed.Decisions[d];
            const std::vector<int> values = search.Values(decision);
            for (std::size_t i = 0; i < decision.Options.size(); ++i)
                EXPECT_EQ(values[i], ValueThroughTheTable(decision, decision.Options[i], classic))
                    << "seed " << c.seed << ", decision " << d << ", option " << i;
        }
    }
}

// The line played never scores more than the best line of its first decision, and the last
// decision's option taken is worth exactly what the deal came to.
TEST(AllCardsSearch, BoundsThePointsThePlayedLineScored)
{
    Klasszikus classic;
    for (std::uint64_t seed = 40; seed < 60; ++seed) {
        const PlayedDeal played =
            PlayDeal(seed, static_cast<int>(seed % 4), classic, [&](int count, int n) { return (n * 3 + 1) % count; });
        const DealDecisions listed = ListSeatOneDecisions(played.Deal, classic);
        ASSERT_TRUE(listed.Replayed);
        ASSERT_FALSE(listed.Decisions.empty());
        AllCardsSearch search;
        for (const SeatOneDecision& decision : listed.Decisions) {
            const std::vector<int> values = search.Values(decision);
            EXPECT_GE(values[static_cast<std::size_t>(decision.Taken)], played.SeatOnePoints) << "seed " << seed;
        }
        const SeatOneDecision& last = listed.Decisions.back();
        EXPECT_EQ(search.Value(last, last.Options[static_cast<std::size_t>(last.Taken)]), played.SeatOnePoints)
            << "seed " << seed;
    }
}

} // namespace
} // namespace kebda
