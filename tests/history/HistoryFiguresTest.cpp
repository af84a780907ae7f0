/*
 * Checks the statistics drawn from history rows. FiguresOf totals each seat, the streaks and the
 * auction outcomes. RowsOf picks the rows a span covers as a subspan of its input. TakePractice
 * splits practice deals out, and MarkTrendOf sums analysis marks. The expected numbers are worked
 * out by hand from the Evening rows.
 */
#include "history/HistoryFigures.h"

#include <gtest/gtest.h>

#include <vector>

namespace kebda {
namespace {

constexpr std::int64_t Today = 1'780'000'000;  // local midnight of "today"
constexpr std::int64_t Now = Today + 20 * 3600;
constexpr std::int64_t Day = 24 * 3600;

// Builds a settled row, or an abandoned one when winner is 0.
HistoryRow Deal(std::int64_t endedAt, int winner, int multiplier, Indexed<int, 1, 4> gains, AuctionOutcome auction,
                int price)
{
    HistoryRow row;
    row.EndedAt = endedAt;
    row.Deal.Winner = winner;
    row.Deal.Multiplier = multiplier;
    row.Deal.Abandoned = winner == 0;
    row.Deal.Gains = gains;
    row.Deal.Auction = auction;
    row.Deal.Price = price;
    return row;
}

using enum AuctionOutcome;

// Eight deals: two old ones, three of three days ago (the first abandoned), three of today.
const std::vector<HistoryRow> Evening = {
    Deal(Today - 10 * Day, 1, 1, {9, -3, -4, -2}, Kept, 5),
    Deal(Today - 10 * Day + 300, 1, 2, {15, -4, -9, -2}, Sold, 3),
    Deal(Today - 3 * Day, 0, 0, {0, 0, 0, 0}, Declined, 4),
    Deal(Today - 3 * Day + 300, 1, 1, {5, -1, -2, -2}, Bought, 6),
    Deal(Today - 3 * Day + 600, 1, 1, {4, -1, -2, -1}, Declined, 0),
    Deal(Today + 3600, 2, 2, {-8, 14, -4, -2}, Kept, 0),
    Deal(Today + 3900, 4, 1, {-3, -2, -1, 6}, Declined, 2),
    Deal(Today + 4200, 2, 1, {-1, 3, -1, -1}, Sold, 7),
};

TEST(HistoryFigures, AllTimeWorkedOutByHand)
{
    // Seat 1 wins rows 0, 1, 3 and 4, one of them doubled. Its gains sum to 9 + 15 + 0 + 5 + 4 - 8
    // - 3 - 1 = 21, so ShareWon is 4 / 8 and AverageGain 21 / 8 = 2.625.
    const HistoryFigures f = FiguresOf(Evening);
    // Played, won, doubled wins, sum of gains; the abandoned deal counts as played.
    EXPECT_EQ(f.Seats[1], (SeatFigures{8, 4, 1, 21}));
    EXPECT_EQ(f.Seats[2], (SeatFigures{8, 2, 1, 6}));
    EXPECT_EQ(f.Seats[3], (SeatFigures{8, 0, 0, -23}));
    EXPECT_EQ(f.Seats[4], (SeatFigures{8, 1, 0, -4}));
    EXPECT_DOUBLE_EQ(f.Seats[1].ShareWon(), 0.5);
    EXPECT_DOUBLE_EQ(f.Seats[1].AverageGain(), 2.625);
    EXPECT_DOUBLE_EQ(f.Seats[3].AverageGain(), -2.875);

    // BestGain and WorstGain are seat 1's highest and lowest gains over settled deals: 15 and -8.
    EXPECT_TRUE(f.HasSettled);
    EXPECT_EQ(f.BestGain, 15);
    EXPECT_EQ(f.WorstGain, -8);
    // W W (abandoned) W W L L L: the abandoned deal does not break the run of wins.
    EXPECT_EQ(f.LongestWinning, 4);
    EXPECT_EQ(f.LongestLosing, 3);

    // Each auction figure holds the deals with that outcome, how many of them carried a nonzero
    // price, and the price sum. The average divides by the priced deals only: Kept gives 5 / 1,
    // and Declined, which counts the abandoned deal, gives 6 / 2.
    EXPECT_EQ(f.Kept, (AuctionFigures{2, 1, 5}));
    EXPECT_EQ(f.Sold, (AuctionFigures{2, 2, 10}));
    EXPECT_EQ(f.Bought, (AuctionFigures{1, 1, 6}));
    EXPECT_EQ(f.Declined, (AuctionFigures{3, 2, 6}));
    EXPECT_DOUBLE_EQ(f.Kept.AveragePrice(), 5.0);
    EXPECT_DOUBLE_EQ(f.Declined.AveragePrice(), 3.0);
}

TEST(HistoryFigures, SpansPickTheirDeals)
{
    struct Case {
        HistorySpan span;
        std::size_t first;  // index of the span's first deal in Evening
    };
    // Today starts at row 5, the first at or after Today. The last seven days start at row 2,
    // three days back. All time and the last hundred deals take every row.
    for (const Case& c : {Case{HistorySpan::AllTime, 0}, Case{HistorySpan::Today, 5},
                          Case{HistorySpan::LastSevenDays, 2}, Case{HistorySpan::LastHundredDeals, 0}}) {
        const std::span<const HistoryRow> rows = RowsOf(Evening, c.span, Today, Now);
        EXPECT_EQ(rows.size(), Evening.size() - c.first) << int(c.span);
        EXPECT_EQ(rows.data(), Evening.data() + c.first) << int(c.span);
    }
    // With 250 rows, the last hundred are rows 150 to 249.
    std::vector<HistoryRow> many(250, Evening[0]);
    EXPECT_EQ(RowsOf(many, HistorySpan::LastHundredDeals, Today, Now).data(), many.data() + 150);

    const HistoryFigures today = FiguresOf(RowsOf(Evening, HistorySpan::Today, Today, Now));
    // Today seat 2 wins two of three deals, one doubled, for 14 - 2 + 3 = 15. Seat 1 loses all
    // three, and its best gain is -1.
    EXPECT_EQ(today.Seats[2], (SeatFigures{3, 2, 1, 15}));
    EXPECT_EQ(today.BestGain, -1);
    EXPECT_EQ(today.LongestWinning, 0);
    EXPECT_EQ(today.LongestLosing, 3);
}

TEST(HistoryFigures, ADealEndedBeforeTheStartWasSettledCountsInNoAuctionFigure)
{
    std::vector<HistoryRow> rows = Evening;
    // An abandoned Unsettled deal adds to seat 1's played count but to no auction figure.
    rows.push_back(Deal(Now, 0, 0, {0, 0, 0, 0}, Unsettled, 0));
    const HistoryFigures with = FiguresOf(rows);
    const HistoryFigures without = FiguresOf(Evening);
    EXPECT_EQ(with.Seats[1].Played, without.Seats[1].Played + 1);
    EXPECT_EQ(with.Kept, without.Kept);
    EXPECT_EQ(with.Sold, without.Sold);
    EXPECT_EQ(with.Bought, without.Bought);
    EXPECT_EQ(with.Declined, without.Declined);
}

TEST(HistoryFigures, AnEmptyOrAbandonedHistoryHasNoBestDeal)
{
    EXPECT_FALSE(FiguresOf({}).HasSettled);
    // Row 2 alone is abandoned, so nothing counts as settled, and seat 1 has played one deal
    // without winning or gaining. ShareWon over no deals is 0 rather than a division by zero.
    const HistoryFigures f = FiguresOf(std::span(Evening).subspan(2, 1));
    EXPECT_FALSE(f.HasSettled);
    EXPECT_EQ(f.Seats[1], (SeatFigures{1, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(FiguresOf({}).Seats[1].ShareWon(), 0.0);
}

// Practice deals woven among the scored ones come out apart, in order, and count only in
// their own figure.
TEST(HistoryFigures, PracticeDealsCountOnlyInTheirOwnFigure)
{
    std::vector<HistoryRow> rows = Evening;
    HistoryRow won = Deal(Today + 3700, 1, 2, {20, -8, -6, -6}, Kept, 0);
    HistoryRow abandoned = Deal(Today + 4000, 0, 0, {0, 0, 0, 0}, Declined, 3);
    HistoryRow lost = Deal(Today + 4100, 3, 1, {-5, -1, 7, -1}, Sold, 2);
    // The inserted rows sit in time order among today's deals.
    for (HistoryRow* practice : {&won, &abandoned, &lost})
        practice->Practice = true;
    rows.insert(rows.begin() + 6, won);
    rows.insert(rows.begin() + 8, abandoned);
    rows.insert(rows.begin() + 9, lost);

    const std::vector<HistoryRow> practice = TakePractice(rows);
    EXPECT_EQ(rows, Evening);
    EXPECT_EQ(practice, (std::vector<HistoryRow>{won, abandoned, lost}));
    // Three practice deals, one of them won, with gains 20 + 0 - 5 = 15 and an average of 5.
    EXPECT_EQ(PracticeFiguresOf(practice), (PracticeFigures{3, 1, 15}));
    EXPECT_DOUBLE_EQ(PracticeFiguresOf(practice).AverageGain(), 5.0);
    EXPECT_EQ(PracticeFiguresOf({}), PracticeFigures{});
}

// The marks count only where a deal was analysed; the trend splits the analysed deals in two.
TEST(HistoryFigures, MarksTrendFromTheEarlierToTheLaterAnalysedDeals)
{
    std::vector<HistoryRow> rows = Evening;
    // Rows 0, 2, 3, 5 and 7 get marks; the first fields sum to 14.5 and the second to 6.
    const DealMarks marks[] = {{6, 2, 1}, {4, 2, 0}, {3, 1, 0}, {1, 1, 0}, {0.5, 0, 0}};
    const std::size_t analysed[] = {0, 2, 3, 5, 7};
    for (std::size_t k = 0; k < std::size(marks); ++k)
        rows[analysed[k]].Marks = marks[k];
    const MarkTrend trend = MarkTrendOf(rows);
    // Five analysed deals split into two earlier and three later: 6 + 4 = 10 before and 3 + 1 +
    // 0.5 = 4.5 after. PointsLeftPerDeal is 14.5 / 5, and the later part's MistakesPerDeal is 2 /
    // 3.
    EXPECT_EQ(trend.Whole, (MarkFigures{5, 14.5, 6, 1}));
    EXPECT_EQ(trend.Earlier, (MarkFigures{2, 10, 4, 1}));
    EXPECT_EQ(trend.Later, (MarkFigures{3, 4.5, 2, 0}));
    EXPECT_DOUBLE_EQ(trend.Whole.PointsLeftPerDeal(), 2.9);
    EXPECT_DOUBLE_EQ(trend.Later.MistakesPerDeal(), 2.0 / 3);
    // Rows without any marks give an empty trend.
    EXPECT_EQ(MarkTrendOf(Evening), MarkTrend{});
}

} // namespace
} // namespace kebda
