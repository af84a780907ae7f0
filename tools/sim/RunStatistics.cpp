/*
 * Sums up played deals per seat and prints the sums as a fixed-width table. Add folds one
 * DealRecord into run-wide counters and into each seat's Seat totals, which include a histogram of
 * points and three auction tallies. Print turns those totals into rows of shares, means and
 * interval widths, building each row with Row from a per-seat lambda. Every ratio prints "-" when
 * its denominator is zero, so Print also works before any deal is added.
 */
#include "RunStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace kebda::sim {

namespace {

// Labels in the order of BucketOf's bucket indices; Print indexes this array by bucket, so the two
// must stay aligned.
constexpr const char* BucketNames[] = {"below -10", "-10..-6", "-5..-1", "0",          "1..5",
                                       "6..10",     "11..20",  "21..30", "above 30"};

// One row of the table: a label, then one column per seat.
template <typename Cell>
void Row(std::ostream& out, const std::string& label, Cell cell)
{
    char line[128];
    // The label is left-aligned in 26 columns, and used tracks the end of the text so that each
    // seat's 10-column cell is appended after it.
    int used = std::snprintf(line, sizeof line, "%-26s", label.c_str());
    for (int p = 1; p <= 4; ++p)
        used += std::snprintf(line + used, sizeof line - used, "%10s", cell(p).c_str());
    out << line << '\n';
}

std::string Format(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Ratio(long long part, long long whole, const char* format = "%.3f")
{
    // A zero whole prints "-" instead of dividing; for example part 7 and whole 4 with the default
    // format give "1.750".
    return whole == 0 ? "-" : Format(format, static_cast<double>(part) / static_cast<double>(whole));
}

std::string Percent(long long part, long long whole)
{
    return whole == 0 ? "-" : Format("%.1f%%", 100.0 * static_cast<double>(part) / static_cast<double>(whole));
}

// Half the width of the 99 % confidence interval of a mean, from the sums of the values and
// of their squares.
std::string HalfInterval(long long sum, long long squares, long long count)
{
    if (count < 2)
        return "-";
    const double n = static_cast<double>(count);
    const double mean = static_cast<double>(sum) / n;
    // Sample variance from running sums, (squares - n*mean^2)/(n-1). Example: sum 10, squares 30,
    // count 5 give mean 2, variance (30-20)/4 = 2.5, and 2.5758*sqrt(2.5/5) ≈ 1.821.
    // Floating-point rounding can push a near-zero variance slightly negative, which is why it is
    // clamped before the square root.
    const double variance = (static_cast<double>(squares) - n * mean * mean) / (n - 1);
    return Format("%.3f", 2.5758 * std::sqrt(std::max(variance, 0.0) / n));
}

} // namespace

void RunStatistics::Tally::Add(int price)
{
    ++count;
    priceSum += price;
}

int RunStatistics::BucketOf(int points)
{
    // Inclusive upper bound of every bucket except the last, and a value above all bounds lands in
    // the last bucket. For example, -10 is above -11 but not above -6, so it goes to bucket 1. A 0
    // stops at the bound 0, in bucket 3, and 31 passes all eight bounds, ending in bucket 8.
    constexpr int upperBounds[Buckets - 1] = {-11, -6, -1, 0, 5, 10, 20, 30};
    int bucket = 0;
    while (bucket < Buckets - 1 && points > upperBounds[bucket])
        ++bucket;
    return bucket;
}

void RunStatistics::Add(const DealRecord& deal)
{
    ++deals_;
    moves_ += deal.moves;
    toppedUp_ += deal.toppedUp;
    for (int p = 1; p <= 4; ++p) {
        Seat& seat = seats_[p];
        seat.won += deal.won[p];
        // A doubled finish is counted only for a seat that won the deal with multiplier 2.
        seat.doubled += deal.won[p] && deal.multiplier == 2;
        seat.points += deal.gains[p];
        // The square is taken in long long, so HalfInterval can derive the spread without each
        // deal's points being stored.
        seat.squaredPoints += static_cast<long long>(deal.gains[p]) * deal.gains[p];
        ++seat.pointBuckets[BucketOf(deal.gains[p])];
        seat.cards += deal.cardsPlayed[p];
        seat.passes += deal.passes[p];
    }
    // A price of 0 is no offer: nothing changes hands and nothing is turned down.
    if (deal.price <= 0)
        return;
    // Kept and Declined both record the offered price under seat 1's declined tally. A sale or a
    // purchase records the price on both sides, for seat 1 and for deal.otherSeat.
    switch (deal.auction) {
    case AuctionOutcome::Kept:
    case AuctionOutcome::Declined:
        seats_[1].declined.Add(deal.price);
        break;
    case AuctionOutcome::Sold:
        seats_[1].sold.Add(deal.price);
        seats_[deal.otherSeat].bought.Add(deal.price);
        break;
    case AuctionOutcome::Bought:
        seats_[1].bought.Add(deal.price);
        seats_[deal.otherSeat].sold.Add(deal.price);
        break;
    case AuctionOutcome::Unsettled:  // the simulator plays every deal to its end
        break;
    }
}

void RunStatistics::Print(std::ostream& out) const
{
    auto count = [](long long n) { return std::to_string(n); };
    Row(out, "", [](int p) { return "seat " + std::to_string(p); });
    Row(out, "deals won", [&](int p) { return count(seats_[p].won); });
    Row(out, "  share", [&](int p) { return Percent(seats_[p].won, deals_); });
    Row(out, "doubled finishes", [&](int p) { return count(seats_[p].doubled); });
    Row(out, "points per deal, mean", [&](int p) { return Ratio(seats_[p].points, deals_, "%+.3f"); });
    Row(out, "  99% interval, +/-", [&](int p) { return HalfInterval(seats_[p].points, seats_[p].squaredPoints, deals_); });
    for (int b = 0; b < Buckets; ++b)
        Row(out, std::string("  ") + BucketNames[b], [&](int p) { return Percent(seats_[p].pointBuckets[b], deals_); });

    // Prints a count row and a mean-price row for one Tally, chosen per seat through the member
    // pointer; the mean is "-" for a seat with no tallied prices.
    const auto tally = [&](const char* label, Tally Seat::*which) {
        Row(out, label, [&](int p) { return count((seats_[p].*which).count); });
        Row(out, "  mean price", [&](int p) {
            const Tally& t = seats_[p].*which;
            return Ratio(t.priceSum, t.count, "%.2f");
        });
    };
    tally("start bought", &Seat::bought);
    tally("start sold", &Seat::sold);
    tally("price declined (seat 1)", &Seat::declined);
    Row(out, "cards put down per deal", [&](int p) { return Ratio(seats_[p].cards, deals_); });
    Row(out, "passes per deal", [&](int p) { return Ratio(seats_[p].passes, deals_); });

    out << "\nmean deal length: " << Ratio(moves_, deals_) << " moves (cards put down and passes)\n";
    out << "scores topped up by 100: " << toppedUp_ << " of " << deals_ << " deals\n";
}

} // namespace kebda::sim
