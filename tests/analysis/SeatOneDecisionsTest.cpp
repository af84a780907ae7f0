#include "analysis/SeatOneDecisions.h"

#include "PlayedDeals.h"

#include "ai/Klasszikus.h"

#include <gtest/gtest.h>

namespace kebda {
namespace {

using Kind = SeatOneOption::Kind;

struct DealCase {
    std::uint64_t seed;
    int starterBefore;  // the start goes to the next seat
    int rule;           // which option seat 1 takes: the n-th decision takes (n * rule + rule) mod count
};

const DealCase Deals[] = {
    {11, 0, 1}, {12, 0, 2}, {13, 1, 1}, {14, 1, 3}, {15, 2, 2}, {16, 3, 1}, {17, 3, 5}, {18, 0, 7},
};

// The list read back from a deal's steps names every choice seat 1 made, at the step that
// carried it out, among the options the table offered then.
TEST(SeatOneDecisions, ListsEveryChoiceAtItsStep)
{
    Klasszikus classic;
    for (const DealCase& c : Deals) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << " starter before " << c.starterBefore);
        const PlayedDeal played =
            PlayDeal(c.seed, c.starterBefore, classic, [&](int count, int n) { return (n * c.rule + c.rule) % count; });
        const DealDecisions listed = ListSeatOneDecisions(played.Deal, classic);
        ASSERT_TRUE(listed.Replayed);
        ASSERT_EQ(listed.Decisions.size(), played.Choices.size());
        for (std::size_t i = 0; i < played.Choices.size(); ++i) {
            const SeatOneDecision& decision = listed.Decisions[i];
            EXPECT_EQ(decision.Step, played.Choices[i].Step) << i;
            ASSERT_GE(decision.Taken, 0);
            ASSERT_LT(static_cast<std::size_t>(decision.Taken), decision.Options.size());
            EXPECT_EQ(decision.Options[static_cast<std::size_t>(decision.Taken)], played.Choices[i].Option) << i;
        }
    }
}

// What the table offers: the auction's buttons with a price above 0, and in play the cards
// the piles take, or a pass only when none fits.
TEST(SeatOneDecisions, OffersWhatTheTableAllows)
{
    Klasszikus classic;
    for (const DealCase& c : Deals) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed);
        const PlayedDeal played =
            PlayDeal(c.seed, c.starterBefore, classic, [&](int count, int n) { return (n * c.rule) % count; });
        const DealDecisions listed = ListSeatOneDecisions(played.Deal, classic);
        ASSERT_FALSE(listed.Decisions.empty());
        const SeatOneDecision& auction = listed.Decisions.front();
        ASSERT_TRUE(auction.InAuction());
        const GameState& table = auction.Table;
        for (const SeatOneOption& option : auction.Options) {
            if (option.What == Kind::Sell) {
                EXPECT_EQ(table.Starter, 1);
                EXPECT_EQ(option.Price, table.StartPrice[option.Seat]);
                EXPECT_GT(option.Price, 0);
            }
            if (option.What == Kind::Buy) {
                EXPECT_NE(table.Starter, 1);
                EXPECT_EQ(option.Price, table.StartPrice[1]);
                EXPECT_GT(option.Price, 0);
            }
        }
        for (std::size_t i = 1; i < listed.Decisions.size(); ++i) {
            const SeatOneDecision& decision = listed.Decisions[i];
            EXPECT_FALSE(decision.InAuction());
            for (const SeatOneOption& option : decision.Options) {
                if (option.What == Kind::Pass) {
                    EXPECT_EQ(decision.Options.size(), 1u);
                    continue;
                }
                EXPECT_EQ(decision.Table.Hands[1][option.Slot], option.Card);
                const PileRecord& pile = decision.Table.Piles[option.Pile];
                if (pile.First != 0) {
                    EXPECT_EQ(pile.Next, option.Card);
                } else if (decision.Table.StartCard != NoStartCard) {
                    EXPECT_EQ((option.Card - 1) % 8, (decision.Table.StartCard - 1) % 8);
                }
            }
        }
    }
}

// A record whose step the table does not allow is listed up to there and said to be broken.
TEST(SeatOneDecisions, StopsAtAStepTheTableRefuses)
{
    Klasszikus classic;
    PlayedDeal played = PlayDeal(21, 0, classic, [](int, int) { return 0; });
    played.Deal.Steps.insert(played.Deal.Steps.begin(), {KeptStep::Kind::Drop, 1, 1});
    played.Deal.Steps.insert(played.Deal.Steps.begin(), {KeptStep::Kind::Buy});
    const DealDecisions listed = ListSeatOneDecisions(played.Deal, classic);
    EXPECT_FALSE(listed.Replayed);
    EXPECT_TRUE(listed.Decisions.empty());
}

} // namespace
} // namespace kebda
