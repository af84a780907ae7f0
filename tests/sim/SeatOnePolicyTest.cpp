/*
 * Checks PlaySeatOne's price rules for the start with the classic player at every seat: it buys
 * the start only when its own value reaches the asking price, and sells its own start only for
 * more than that value. The fixture deals a run's first deals to reach one whose start belongs to
 * the wanted seat, then overwrites seat 1's hint so its own value is a chosen number.
 */
#include "SeatOnePolicy.h"

#include "ai/Klasszikus.h"
#include "game/HeadlessView.h"
#include "game/NewDeal.h"

#include <gtest/gtest.h>

namespace kebda::sim {
namespace {

class SeatOnePolicyTest : public ::testing::Test {
protected:
    GameState state;
    Board board;
    HeadlessView view;
    Klasszikus classic;

    // Deal `number` of a run: the start is seat 1's in deal 1, seat 2's in deal 2.
    void DealNumber(int number)
    {
        // State and board are reset first, so each case in a loop starts from the same run.
        state = GameState{};
        state.Players.fill(&classic);
        board = Board{};
        state.SavedScores = {100, 100, 100, 100};
        // Each deal n is dealt with seed n, so deal 2 is reached by dealing deal 1 first, as a run
        // does.
        for (int n = 1; n <= number; ++n) {
            CardRandom random(n);
            NewGame(state, board, view, random);
        }
    }

    // Seat 1's best opening card waits for `total` cards of others, worth (24 - total) div 2.
    void OwnValue(int value) { state.StartChoice[1].MinTotal = 24 - 2 * value; }
};

TEST_F(SeatOnePolicyTest, BuysTheStartWhenItsOwnValueReachesTheAskingPrice)
{
    // Own 6 or 7 against an asking price of 6 buys and own 5 does not; an asking price of 0 is
    // declined even with own value 9.
    for (const auto& [own, asked, buys] : {std::tuple{6, 6, true}, {7, 6, true}, {5, 6, false}, {9, 0, false}}) {
        DealNumber(2);
        OwnValue(own);
        state.StartPrice[1] = asked;
        const Move move = PlaySeatOne(state, board, view);
        SCOPED_TRACE("own " + std::to_string(own) + ", asked " + std::to_string(asked));
        if (buys) {
            EXPECT_EQ(move.kind, Move::Kind::Buy);
            // A buy gives seat 1 the turn and takes the price from its score: asked 6 leaves 94.
            EXPECT_EQ(state.Turn, 1);
            EXPECT_EQ(state.Scores[1], 100 - asked);
        } else {
            EXPECT_EQ(move.kind, Move::Kind::Decline);
            // Declining hands play to the pause before seat 2, the starter of deal 2, and leaves
            // the score at 100.
            EXPECT_EQ(state.Turn, PauseTurnOffset + 2);
            EXPECT_EQ(state.Scores[1], 100);
        }
    }
}

TEST_F(SeatOnePolicyTest, SellsItsStartOnlyForMoreThanItsOwnValue)
{
    // Own 6 against an offer of 6 keeps the start, since a sale needs strictly more than the own
    // value.
    for (const auto& [own, offered, sells] : {std::tuple{5, 6, true}, {6, 6, false}, {7, 6, false}}) {
        DealNumber(1);
        // Seat 3 is made the buyer offering the price, so seat 1, holding the start in deal 1,
        // answers that offer.
        state.Buyer = 3;
        state.StartPrice[3] = offered;
        OwnValue(own);
        // The hint's slot and card are read before the move, which empties that slot.
        const int openingSlot = state.StartChoice[1].Slot;
        const int openingCard = state.Hands[1][openingSlot];
        const Move move = PlaySeatOne(state, board, view);
        SCOPED_TRACE("own " + std::to_string(own) + ", offered " + std::to_string(offered));
        if (sells) {
            EXPECT_EQ(move.kind, Move::Kind::Sell);
            // A sale hands play to the pause before the buyer, seat 3, and adds the offer: 100 + 6
            // = 106.
            EXPECT_EQ(state.Turn, PauseTurnOffset + 3);
            EXPECT_EQ(state.Scores[1], 100 + offered);
        } else {
            // It opens with the hint's card, on the first pile: any pile takes the first card.
            EXPECT_EQ(move.kind, Move::Kind::Place);
            EXPECT_EQ(move.slot, openingSlot);
            EXPECT_EQ(move.pile, 1);
            EXPECT_EQ(state.StartCard, openingCard);
            EXPECT_EQ(state.Scores[1], 100);
        }
    }
}

} // namespace
} // namespace kebda::sim
