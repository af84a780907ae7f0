/*
 * Checks deal numbers, which name a shuffle seed together with the seat that held the start before
 * it. DealOfNumber and DealNumberOf convert each way, and RecordedDealNumber reads a number back
 * from a formatted deal record. ParseDealNumber and DealNumberText read and write the spaced form
 * a person types.
 */
#include "game/DealNumber.h"

#include "game/DealRecord.h"

#include "FreshTable.h"

#include <gtest/gtest.h>

#include <array>

namespace kebda {
namespace {

using DealNumberTest = test::FreshTable;

// Fixed here for good: a number must deal these hands on any machine and in any later version.
struct KnownDeal {
    int number;
    // The seat that holds the start once the deal is made.
    int starter;
    // Seat 1's eight cards in slot order.
    std::array<int, 8> firstHand;
};

TEST_F(DealNumberTest, ANumberDealsTheSameHandsAndStartForGood)
{
    const KnownDeal known[] = {
        {0, 1, {4, 6, 7, 18, 20, 21, 23, 32}},
        {7, 4, {4, 5, 6, 9, 14, 16, 19, 30}},
        {123'456'789, 2, {6, 10, 12, 15, 17, 18, 19, 31}},
        {999'999'999, 4, {1, 2, 5, 11, 25, 26, 27, 31}},
    };
    for (const KnownDeal& deal : known) {
        const NumberedDeal numbered = DealOfNumber(deal.number);
        // The seat before the deal goes into Starter, so dealing with the number's seed moves the
        // start on to the expected seat.
        state.Starter = numbered.StarterBefore;
        Deal(numbered.Seed);
        EXPECT_EQ(state.Starter, deal.starter) << deal.number;
        std::array<int, 8> hand{};
        for (int slot = 1; slot <= 8; ++slot)
            hand[static_cast<std::size_t>(slot - 1)] = state.Hands[1][slot];
        EXPECT_EQ(hand, deal.firstHand) << deal.number;
        EXPECT_EQ(DealNumberOf(numbered.Seed, numbered.StarterBefore), deal.number) << "the number comes back";
    }
}

TEST(DealNumber, EveryDealShuffledFromTheClockHasOne)
{
    constexpr std::uint64_t dayInMilliseconds = 86'400'000;
    // The largest seed below a day in milliseconds must still have a number for each starter from
    // 0 to 4.
    for (int starterBefore = 0; starterBefore <= 4; ++starterBefore) {
        const std::optional<int> number = DealNumberOf(dayInMilliseconds - 1, starterBefore);
        ASSERT_TRUE(number);
        EXPECT_EQ(DealOfNumber(*number).Seed, dayInMilliseconds - 1);
        // Only the seat the start moves to must come back: starters 0 and 4 both give seat 1 under
        // %4+1.
        EXPECT_EQ(DealOfNumber(*number).StarterBefore % 4 + 1, starterBefore % 4 + 1);
    }
    EXPECT_FALSE(DealNumberOf(250'000'000, 1)) << "ten digits";
    EXPECT_FALSE(DealNumberOf(0x9E3779B97F4A7C15ULL, 1));
}

TEST(DealNumber, ARecordedDealTellsItsNumber)
{
    KeptDeal deal;
    deal.Seed = 30'864'197;
    deal.StarterBefore = 1;
    deal.Level = "klasszikus";
    deal.Steps = {{KeptStep::Kind::Tick}, {KeptStep::Kind::Drop, 2, 5}};
    EXPECT_EQ(RecordedDealNumber(FormatDealRecord(deal)), 123'456'789);
    deal.Seed = 0x9E3779B97F4A7C15ULL;
    EXPECT_EQ(RecordedDealNumber(FormatDealRecord(deal)), std::nullopt) << "shuffled from no number";
    EXPECT_EQ(RecordedDealNumber(""), std::nullopt);
    // A record whose seed field is not a number has no deal number.
    EXPECT_EQ(RecordedDealNumber("x 1 klasszikus T"), std::nullopt);
}

TEST(DealNumber, ReadsWhatAPersonTypes)
{
    const struct {
        const char* text;
        std::optional<int> number;
    } cases[] = {
        {"123456789", 123'456'789}, {"123 456 789", 123'456'789}, {" 42 ", 42}, {"0", 0},
        {"", std::nullopt},         {"   ", std::nullopt},        {"1234567890", std::nullopt},
        {"-5", std::nullopt},       {"12a", std::nullopt},        {"1.5", std::nullopt},
        {"999 999 999", 999'999'999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDealNumber(c.text), c.number) << '"' << c.text << '"';
    // Written out, the digits are grouped in threes from the right with single spaces.
    EXPECT_EQ(DealNumberText(123'456'789), "123 456 789");
    EXPECT_EQ(DealNumberText(12'345), "12 345");
    EXPECT_EQ(DealNumberText(7), "7");
}

} // namespace
} // namespace kebda
