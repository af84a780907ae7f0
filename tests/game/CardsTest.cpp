/*
 * Checks the card helpers on a deck numbered 1 to 32, suit by suit with eight ranks each. It
 * covers Inci's next-rank cycle, SortCard's ordering of an eight-slot hand, and ShuffleAndDeal
 * over 500 seeded CardRandom streams.
 */
#include "game/Cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kebda {
namespace {

TEST(Inci, FollowsTheRankCycleWithinTheSuit)
{
    struct Case { int card, next; };
    const Case cases[] = {
        {1, 2}, {4, 5}, {7, 8}, {8, 1},       // Makk 7 .. Ász, Ász wraps to the 7
        {9, 10}, {15, 16}, {16, 9},            // Piros
        {17, 18}, {23, 24}, {24, 17},          // Tök
        {25, 26}, {31, 32}, {32, 25},          // Zöld
        {0, 1}, {33, 34}, {-1, 0},             // outside the deck: just one more
    };
    // Each suit's eighth card wraps to its first, e.g. 16 goes back to 9 and 32 back to 25.
    for (const Case& c : cases)
        EXPECT_EQ(Inci(c.card), c.next) << "card " << c.card;
}

// Fills slots 1 to 8, the slots a hand row uses, from an eight-card list.
HandRow Row(std::vector<int> cards)
{
    HandRow row;
    for (int i = 1; i <= 8; ++i)
        row[i] = cards[i - 1];
    return row;
}

TEST(SortCard, SortsAscendingWithEmptySlotsFirst)
{
    struct Case { HandRow in, out; };
    const Case cases[] = {
        {Row({32, 5, 17, 1, 24, 9, 8, 30}), Row({1, 5, 8, 9, 17, 24, 30, 32})},
        {Row({12, 0, 3, 0, 28, 7, 0, 20}), Row({0, 0, 0, 3, 7, 12, 20, 28})},
        {Row({2, 4, 6, 10, 14, 19, 25, 31}), Row({2, 4, 6, 10, 14, 19, 25, 31})},
        {Row({8, 7, 6, 5, 4, 3, 2, 1}), Row({1, 2, 3, 4, 5, 6, 7, 8})},
    };
    // Zero marks an empty slot and sorts before every card, as the second case shows with three
    // zeros leading.
    for (const Case& c : cases) {
        HandRow hand = c.in;
        SortCard(hand);
        EXPECT_EQ(hand, c.out);
    }
}

TEST(ShuffleAndDeal, DealsEveryCardOnceInSortedRows)
{
    // For each seed, every row must rise strictly, all cards 1 to CardCount must appear once
    // across the four hands, played cards must be cleared and DealtHands must equal Hands.
    for (std::uint64_t seed = 0; seed < 500; ++seed) {
        GameState state;
        for (HandRow& row : state.PlayedCards)
            row.fill(7);  // left over from a previous deal
        CardRandom random(seed);
        ShuffleAndDeal(state, random);

        std::vector<int> seen;
        for (int p = 1; p <= 4; ++p) {
            for (int k = 1; k <= 8; ++k) {
                seen.push_back(state.Hands[p][k]);
                if (k > 1) {
                    EXPECT_LT(state.Hands[p][k - 1], state.Hands[p][k]) << "seed " << seed;
                }
                EXPECT_EQ(state.PlayedCards[p][k], 0);
            }
        }
        std::sort(seen.begin(), seen.end());
        for (int card = 1; card <= CardCount; ++card)
            ASSERT_EQ(seen[card - 1], card) << "seed " << seed;
        EXPECT_EQ(state.DealtHands, state.Hands);
    }
}

TEST(ShuffleAndDeal, DifferentSeedsGiveDifferentDeals)
{
    GameState first, second;
    CardRandom a(1), b(2);
    ShuffleAndDeal(first, a);
    ShuffleAndDeal(second, b);
    // Seeds 1 and 2 must deal different hands, so the seed really reaches the shuffle.
    EXPECT_NE(first.Hands, second.Hands);
}

} // namespace
} // namespace kebda
