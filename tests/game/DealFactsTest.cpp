/*
 * Checks the DealFacts record that the view receives when a deal ends. Deal() on the FreshTable
 * fixture starts a new deal, and the view's ended list collects each finished one. An unfinished
 * deal is reported as abandoned when the next deal replaces it, and its auction is kept only once
 * a card is down. A settled deal is reported once, from the timer tick that scores it.
 */
#include "game/DealFacts.h"

#include "FreshTable.h"
#include "game/Auction.h"
#include "game/NewDeal.h"
#include "game/Piles.h"
#include "game/TurnEngine.h"

#include <gtest/gtest.h>

#include <functional>

namespace kebda {
namespace {

using DealFactsTest = test::FreshTable;

TEST_F(DealFactsTest, ADealReplacedBeforeItsEndIsReportedAbandonedWithItsAuction)
{
    Deal();
    ASSERT_EQ(state.Starter, 1);
    EXPECT_TRUE(view.ended.empty()) << "the first deal replaces nothing";
    // Seat 1 holds the start and sells it to seat 3 for 6.
    state.StartPrice[3] = 6;
    Sell(state, board, 3);
    state.Deal.Moves = 2;

    // Dealing again ends the first deal unplayed; the new deal, held by seat 2, opens as Declined
    // with seat 2 as the other seat.
    Deal(2);
    ASSERT_EQ(view.ended.size(), 1u);
    DealFacts expected;
    expected.Starter = 1;
    expected.Auction = AuctionOutcome::Sold;
    expected.Price = 6;
    expected.OtherSeat = 3;
    expected.Abandoned = true;
    expected.Scores = {100, 100, 100, 100};  // the sale is dropped with the deal
    expected.Moves = 2;
    EXPECT_EQ(view.ended[0], expected);
    EXPECT_TRUE(state.Deal.Open);
    EXPECT_EQ(state.Deal.Starter, 2);
    EXPECT_EQ(state.Deal.Auction, AuctionOutcome::Declined);
    EXPECT_EQ(state.Deal.OtherSeat, 2);
}

TEST_F(DealFactsTest, ADealAbandonedBeforeItsFirstCardLeavesTheStartUnsettled)
{
    struct Case {
        const char* name;
        int starter;
        std::function<void()> act;
        bool unsettled;
    };
    // The cases share one fixture in order, so each deals on until its own starter holds the
    // start, and whatever a case leaves carries into the next.
    const Case cases[] = {
        {"seat 1 holds the start and has not chosen", 1, [] {}, true},
        {"a computer holds the start, seat 1 has not bought", 2, [] {}, true},
        {"seat 1 sold, the buyer has not opened",
         1,
         [&] {
             state.StartPrice[3] = 6;
             Sell(state, board, 3);
         },
         true},
        {"seat 1 bought and has not opened",
         3,
         [&] {
             state.StartPrice[1] = 4;
             SL1Click(state, board);
         },
         true},
        {"seat 1 opened", 1, [&] { ASSERT_TRUE(PutDown(state, board, view, 1, 1)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (state.Starter != c.starter)
            Deal();
        c.act();
        // The standing facts are kept so the opened case can check that its auction is reported as
        // it stood.
        const DealFacts standing = state.Deal;
        view.ended.clear();
        // Dealing again abandons the deal; before any card is down, the auction, price and other
        // seat are reported as unsettled and empty.
        Deal();
        ASSERT_EQ(view.ended.size(), 1u);
        const DealFacts& deal = view.ended[0];
        EXPECT_TRUE(deal.Abandoned);
        if (c.unsettled) {
            EXPECT_EQ(deal.Auction, AuctionOutcome::Unsettled);
            EXPECT_EQ(deal.Price, 0);
            EXPECT_EQ(deal.OtherSeat, 0);
        } else {
            EXPECT_EQ(deal.Auction, standing.Auction);
            EXPECT_EQ(deal.Price, standing.Price);
            EXPECT_EQ(deal.OtherSeat, standing.OtherSeat);
        }
    }
}

TEST_F(DealFactsTest, BuyingTheStartIsNoted)
{
    Deal();
    Deal();  // seat 2 holds the start
    // Seat 1 buys seat 2's start for 4, so seat 2 is the other seat of a Bought auction.
    state.StartPrice[1] = 4;
    SL1Click(state, board);
    EXPECT_EQ(state.Deal.Auction, AuctionOutcome::Bought);
    EXPECT_EQ(state.Deal.Price, 4);
    EXPECT_EQ(state.Deal.OtherSeat, 2);
}

TEST_F(DealFactsTest, ASettledDealIsReportedOnceAfterTheScoreFile)
{
    struct Case {
        PerPlayer<int> saved;
        PerPlayer<int> gains;
        PerPlayer<int> scores;
        bool toppedUp;
    };
    // Seat 2 has emptied its hand; the others pay the 3, 2 and 5 cards they hold and seat 2 takes
    // the 10. In the second case the scores come to 18, 110, 98 and 95, and 100 is added to each.
    const Case cases[] = {
        {{100, 100, 100, 100}, {-3, 10, -2, -5}, {97, 110, 98, 95}, false},
        {{21, 100, 100, 100}, {-3, 10, -2, -5}, {118, 210, 198, 195}, true},
    };
    for (const Case& c : cases) {
        state.SavedScores = c.saved;
        Deal();
        view.ended.clear();
        state.CardsLeft = {3, 0, 2, 5};
        state.PlayedCards[2][8] = 5;  // opened no pile: no doubling
        state.Deal.Moves = 21;
        GoTimerOn(state, board, view);
        GoTimerOn(state, board, view);  // a stray tick settles nothing twice

        ASSERT_EQ(view.ended.size(), 1u);
        const DealFacts& deal = view.ended[0];
        EXPECT_FALSE(deal.Abandoned);
        EXPECT_EQ(deal.Winner, 2);
        EXPECT_EQ(deal.Multiplier, 1);
        EXPECT_EQ(deal.Gains, c.gains);
        EXPECT_EQ(deal.Scores, c.scores);
        EXPECT_EQ(deal.ToppedUp, c.toppedUp);
        EXPECT_EQ(deal.Moves, 21);

        Deal();
        EXPECT_EQ(view.ended.size(), 1u) << "a settled deal is not abandoned by the next one";
    }
}

} // namespace
} // namespace kebda
