/*
 * Plays 2000 deals through one DealPlayer whose deal-ended callback collects each fact report, and
 * after every deal compares the newest report with the DealRecord that PlayDeal returned for it;
 * scores start at 100 each and carry over, so reported scores are checked against the saved
 * scores.
 */
#include "DealPlayer.h"
#include "DealSeed.h"

#include <gtest/gtest.h>

#include <vector>

namespace kebda::sim {
namespace {

// The facts the core reports at the end of each deal agree with what the player saw happen.
TEST(ReportedDeals, AgreeWithThePlayedDeals)
{
    DealPlayer player({100, 100, 100, 100});
    std::vector<DealFacts> reported;
    // The callback must fire once per finished deal, so after deal n exactly n reports are held; a
    // missing or extra call fails the size check.
    player.OnDealEnded([&](const DealFacts& deal) { reported.push_back(deal); });
    for (long long n = 1; n <= 2000; ++n) {
        const DealRecord played = player.PlayDeal(n, DealSeed(7, n));
        ASSERT_TRUE(played.settled);
        ASSERT_EQ(reported.size(), static_cast<std::size_t>(n));
        const DealFacts& deal = reported.back();
        EXPECT_FALSE(deal.Abandoned);
        EXPECT_EQ(deal.Starter, played.starter);
        EXPECT_EQ(deal.Auction, played.auction) << n;
        EXPECT_EQ(deal.Price, played.price) << n;
        EXPECT_EQ(deal.OtherSeat, played.otherSeat) << n;
        // The report names one winner while the record flags each seat, so the reported winner
        // need only be among the seats marked as won.
        EXPECT_TRUE(played.won[deal.Winner]) << n;
        EXPECT_EQ(deal.Multiplier, played.multiplier) << n;
        EXPECT_EQ(deal.Gains, played.gains) << n;
        EXPECT_EQ(deal.Scores, player.State().SavedScores) << n;
        EXPECT_EQ(deal.ToppedUp, played.toppedUp) << n;
        EXPECT_EQ(deal.Moves, played.moves) << n;
    }
}

} // namespace
} // namespace kebda::sim
