/*
 * Turns history rows, oldest first, into the figures shown for a stretch of the history, without
 * touching the database. RowsOf narrows the rows to a span, by binary search on EndedAt or by
 * count. TakePractice splits off practice deals, so FiguresOf and PracticeFiguresOf can each be
 * given their own group. MarkTrendOf sums the analysed deals and compares their earlier half with
 * their later half.
 */
#include "history/HistoryFigures.h"

#include <algorithm>

namespace kebda {

std::span<const HistoryRow> RowsOf(std::span<const HistoryRow> rows, HistorySpan span, std::int64_t todayStart,
                                   std::int64_t now)
{
    const auto from = [&](std::int64_t start) {
        // partition_point needs the rows sorted by EndedAt. It finds the first row ending at or
        // after start: with start 1000 and rows ending at 900, 1000 and 1100, the result is the
        // last two rows.
        const auto first = std::partition_point(rows.begin(), rows.end(),
                                                [start](const HistoryRow& row) { return row.EndedAt < start; });
        return rows.subspan(first - rows.begin());
    };
    switch (span) {
    case HistorySpan::AllTime:
        return rows;
    case HistorySpan::Today:
        return from(todayStart);
    case HistorySpan::LastSevenDays:
        // 604800 seconds back from now: a rolling window, not calendar days.
        return from(now - 7 * 24 * 3600);
    case HistorySpan::LastHundredDeals:
        // With fewer than 100 rows, all of them are returned.
        return rows.last(std::min<std::size_t>(rows.size(), 100));
    }
    // Reached only for a value outside the enum.
    return rows;
}

namespace {

// Where a deal's auction counts; nowhere when the deal ended before the start was settled.
AuctionFigures* AuctionFiguresOf(HistoryFigures& figures, AuctionOutcome outcome)
{
    switch (outcome) {
    case AuctionOutcome::Bought:
        return &figures.Bought;
    case AuctionOutcome::Sold:
        return &figures.Sold;
    case AuctionOutcome::Kept:
        return &figures.Kept;
    case AuctionOutcome::Declined:
        return &figures.Declined;
    case AuctionOutcome::Unsettled:
        break;
    }
    return nullptr;
}

} // namespace

HistoryFigures FiguresOf(std::span<const HistoryRow> rows)
{
    HistoryFigures figures;
    int winning = 0;
    int losing = 0;
    for (const HistoryRow& row : rows) {
        const DealFacts& deal = row.Deal;
        for (int p = 1; p <= 4; ++p) {
            SeatFigures& seat = figures.Seats[p];
            ++seat.Played;
            seat.GainSum += deal.Gains[p];
            if (!deal.Abandoned && deal.Winner == p) {
                ++seat.Won;
                // The bool adds 0 or 1: only wins at multiplier 2 count.
                seat.DoubledWins += deal.Multiplier == 2;
            }
        }
        if (AuctionFigures* auction = AuctionFiguresOf(figures, deal.Auction)) {
            ++auction->Count;
            // A price of 0 still counts the deal but is left out of the average.
            auction->Priced += deal.Price > 0;
            auction->PriceSum += deal.Price;
        }

        if (deal.Abandoned)
            continue;
        const int gain = deal.Gains[1];
        // The first settled deal sets both best and worst; with gains 5, -3 and 8 in turn, best is
        // 8 and worst is -3.
        figures.BestGain = figures.HasSettled ? std::max(figures.BestGain, gain) : gain;
        figures.WorstGain = figures.HasSettled ? std::min(figures.WorstGain, gain) : gain;
        figures.HasSettled = true;
        const bool won = deal.Winner == 1;
        // Each settled deal extends one streak and resets the other: W W L W W W gives a longest
        // winning streak of 3 and a longest losing streak of 1.
        winning = won ? winning + 1 : 0;
        losing = won ? 0 : losing + 1;
        figures.LongestWinning = std::max(figures.LongestWinning, winning);
        figures.LongestLosing = std::max(figures.LongestLosing, losing);
    }
    return figures;
}

std::vector<HistoryRow> TakePractice(std::vector<HistoryRow>& rows)
{
    std::vector<HistoryRow> practice;
    std::vector<HistoryRow> scored;
    for (HistoryRow& row : rows)
        (row.Practice ? practice : scored).push_back(std::move(row));
    rows = std::move(scored);
    return practice;
}

PracticeFigures PracticeFiguresOf(std::span<const HistoryRow> rows)
{
    PracticeFigures figures;
    for (const HistoryRow& row : rows) {
        ++figures.Played;
        figures.GainSum += row.Deal.Gains[1];
        figures.Won += !row.Deal.Abandoned && row.Deal.Winner == 1;
    }
    return figures;
}

MarkTrend MarkTrendOf(std::span<const HistoryRow> rows)
{
    MarkTrend trend;
    const auto add = [](MarkFigures& figures, const DealMarks& marks) {
        ++figures.Analysed;
        figures.PointsLeft += marks.PointsLeft;
        figures.Mistakes += marks.Mistakes;
        figures.Blunders += marks.Blunders;
    };
    for (const HistoryRow& row : rows)
        if (row.Marks)
            add(trend.Whole, *row.Marks);
    int seen = 0;
    // The first pass counts the analysed deals, and the second splits them: with 5 analysed, seen
    // 0 and 1 fall below 5/2 = 2 and go to Earlier, and the other 3 go to Later.
    for (const HistoryRow& row : rows)
        if (row.Marks)
            add(seen++ < trend.Whole.Analysed / 2 ? trend.Earlier : trend.Later, *row.Marks);
    return trend;
}

} // namespace kebda
