#pragma once

#include "DealRecord.h"

#include <array>
#include <ostream>

namespace kebda::sim {

// Adds up played deals per seat and prints the table of a run.
class RunStatistics {
public:
    void Add(const DealRecord& deal);
    void Print(std::ostream& out) const;

private:
    // Points of one deal, in buckets: below -10, -10..-6, -5..-1, 0, 1..5, 6..10, 11..20, 21..30, above 30.
    static constexpr int Buckets = 9;
    static int BucketOf(int points);

    struct Tally {
        int count = 0;
        long long priceSum = 0;
        void Add(int price);
        bool operator==(const Tally&) const = default;
    };

    struct Seat {
        long long won = 0;
        long long doubled = 0;
        long long points = 0;
        long long squaredPoints = 0;
        std::array<long long, Buckets> pointBuckets{};
        Tally bought, sold, declined;
        long long cards = 0;
        long long passes = 0;
        bool operator==(const Seat&) const = default;  // PerPlayer asks for it
    };

    long long deals_ = 0;
    long long moves_ = 0;
    long long toppedUp_ = 0;
    PerPlayer<Seat> seats_;
};

} // namespace kebda::sim
