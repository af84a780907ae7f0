/*
 * Converts between a deal's seed with its start-before seat and the nine-digit number people read
 * out, and reads and writes that number as text.
 */
#include "game/DealNumber.h"

namespace kebda {

std::optional<int> DealNumberOf(std::uint64_t seed, int starterBefore)
{
    // MaxSeed is 249'999'999, so even the largest starter offset gives 249'999'999 × 4 + 3 =
    // 999'999'999.
    constexpr std::uint64_t MaxSeed = MaxDealNumber / 4;
    if (seed > MaxSeed || starterBefore < 0 || starterBefore > 4)
        return std::nullopt;
    // The start passes on one seat, with 0 and 4 both giving seat 1. Example: seed 10,
    // starterBefore 2 gives starter 3 and number 42.
    const int starter = starterBefore % 4 + 1;
    const std::uint64_t number = seed * 4 + static_cast<std::uint64_t>(starter - 1);
    if (number > static_cast<std::uint64_t>(MaxDealNumber))
        return std::nullopt;
    return static_cast<int>(number);
}

NumberedDeal DealOfNumber(int number)
{
    // Number 42 gives starter 3 and seed 10, returned as StarterBefore 2. A number made from
    // starterBefore 4 comes back as 0, which passes the start to the same seat 1.
    const int starter = number % 4 + 1;
    return {static_cast<std::uint64_t>(number / 4), starter - 1};
}

std::optional<int> ParseDealNumber(std::string_view text)
{
    int number = 0;
    int digits = 0;
    for (char c : text) {
        if (c == ' ')
            continue;
        // The nine-digit cap keeps number within int. Spaces are skipped wherever they stand, even
        // leading or doubled.
        if (c < '0' || c > '9' || ++digits > 9)
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (digits == 0)
        return std::nullopt;
    return number;
}

std::string DealNumberText(int number)
{
    const std::string digits = std::to_string(number);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes before each digit whose distance from the right end is a multiple of three,
        // so "12345678" becomes "12 345 678".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ' ';
        text += digits[i];
    }
    return text;
}

} // namespace kebda
