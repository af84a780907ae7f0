#pragma once

#include "history/HistoryRow.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kebda {

// The stretch of the history the figures cover.
enum class HistorySpan { AllTime, Today, LastSevenDays, LastHundredDeals };

struct SeatFigures {
    int Played = 0;
    int Won = 0;
    int DoubledWins = 0;
    long long GainSum = 0;
    double ShareWon() const { return Played ? double(Won) / Played : 0.0; }
    double AverageGain() const { return Played ? double(GainSum) / Played : 0.0; }
    bool operator==(const SeatFigures&) const = default;
};

// A price of 0 is no price (no offer, nothing asked): it is counted but not averaged.
struct AuctionFigures {
    int Count = 0;
    int Priced = 0;
    long long PriceSum = 0;
    double AveragePrice() const { return Priced ? double(PriceSum) / Priced : 0.0; }
    bool operator==(const AuctionFigures&) const = default;
};

// Every deal counts as played for each seat, an abandoned one too; an abandoned deal is
// neither won nor lost, so it neither ends nor lengthens a streak and is no best or worst deal.
struct HistoryFigures {
    Indexed<SeatFigures, 1, 4> Seats;
    bool HasSettled = false;  // whether the human's best and worst deal exist
    int BestGain = 0;         // the human's
    int WorstGain = 0;
    int LongestWinning = 0;   // the human's streaks of settled deals
    int LongestLosing = 0;
    // The start, seen from the human: bought from a computer, sold to one, kept, declined. A
    // deal abandoned before its start was settled counts in none of them.
    AuctionFigures Bought, Sold, Kept, Declined;
    bool operator==(const HistoryFigures&) const = default;
};

// The rows of `span`, all rows in order oldest first: today from `todayStart` (local
// midnight, seconds since 1970), the last seven days back from `now`, or the last 100 deals.
std::span<const HistoryRow> RowsOf(std::span<const HistoryRow> rows, HistorySpan span, std::int64_t todayStart,
                                   std::int64_t now);

HistoryFigures FiguresOf(std::span<const HistoryRow> rows);

// Practice deals count in no figure above, only in one of their own: the human's.
struct PracticeFigures {
    int Played = 0;
    int Won = 0;
    long long GainSum = 0;
    double AverageGain() const { return Played ? double(GainSum) / Played : 0.0; }
    bool operator==(const PracticeFigures&) const = default;
};

// Moves the practice deals out of `rows` and gives them back, both in their order.
std::vector<HistoryRow> TakePractice(std::vector<HistoryRow>& rows);

PracticeFigures PracticeFiguresOf(std::span<const HistoryRow> rows);

// What the analyses found in the human's decisions, over the analysed deals of a stretch.
struct MarkFigures {
    int Analysed = 0;
    double PointsLeft = 0;
    int Mistakes = 0;
    int Blunders = 0;
    double PointsLeftPerDeal() const { return Analysed ? PointsLeft / Analysed : 0.0; }
    double MistakesPerDeal() const { return Analysed ? double(Mistakes) / Analysed : 0.0; }
    double BlundersPerDeal() const { return Analysed ? double(Blunders) / Analysed : 0.0; }
    bool operator==(const MarkFigures&) const = default;
};

// The whole stretch, and its analysed deals split in an earlier and a later half (the later
// takes the odd one): the trend is the later half against the earlier.
struct MarkTrend {
    MarkFigures Whole, Earlier, Later;
    bool operator==(const MarkTrend&) const = default;
};

MarkTrend MarkTrendOf(std::span<const HistoryRow> rows);

} // namespace kebda
