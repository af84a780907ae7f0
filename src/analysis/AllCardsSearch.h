#pragma once

#include "analysis/SeatOneDecisions.h"

#include "ai/FastDeal.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kebda {

// Seat 1's points of the deal when every card is in sight: seat 1 plays the best line, and
// the computers play as the classic players do, which is exactly how they play at the
// classic level (at the stronger level it stands in for them). Positions met again are
// remembered, so one search serves every decision of a deal.
class AllCardsSearch {
public:
    // Seat 1's points of the deal (what the start cost or brought, and the settlement) after
    // it takes `option` at `decision` and then plays its best.
    int Value(const SeatOneDecision& decision, const SeatOneOption& option);
    std::vector<int> Values(const SeatOneDecision& decision);

private:
    struct Key {
        PerPlayer<std::uint64_t> held;
        std::uint32_t firsts;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    int Continue(FastDeal deal);
    int BestAtSeatOne(const FastDeal& deal);
    int BestOpening(const FastDeal& deal);

    std::unordered_map<Key, int, KeyHash> seen_;
};

} // namespace kebda
