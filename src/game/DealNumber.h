#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kebda {

// A deal's number: what a person reads out and types to have the same hands and the same
// start again, on any machine. It packs the shuffle's seed and the seat that starts:
// number = seed × 4 + (starter − 1), so every number of at most nine digits is a deal, and
// every deal shuffled from the clock (a seed below a day's milliseconds) has a number.
inline constexpr int MaxDealNumber = 999'999'999;

struct NumberedDeal {
    std::uint64_t Seed = 0;
    int StarterBefore = 0;  // Starter before the deal passes the start on to its starter
};

// The number of the deal shuffled from `seed` whose start passes on from `starterBefore`;
// none when the seed is too large for nine digits.
std::optional<int> DealNumberOf(std::uint64_t seed, int starterBefore);

// The deal of a number 0..MaxDealNumber.
NumberedDeal DealOfNumber(int number);

// A number as a person types it: digits, spaces between them allowed; none for anything
// else, or for more than nine digits.
std::optional<int> ParseDealNumber(std::string_view text);

// In groups of three from the right, easier to read out: "12 345 678".
std::string DealNumberText(int number);

} // namespace kebda
