/*
 * Drives whole deals through the FreshTable fixture's Deal(seed) and checks what a new deal leaves
 * in the game state, on the board and in the view's counters. The tests cover who starts and
 * moves, what a finished or abandoned deal's table is cleared to, and when the auction offer shows
 * on PASS.
 */
#include "game/NewDeal.h"

#include "FreshTable.h"
#include "game/Auction.h"
#include "game/Piles.h"

#include <gtest/gtest.h>

namespace kebda {
namespace {

using NewDealTest = test::FreshTable;

TEST_F(NewDealTest, StartPassesRoundTheTable)
{
    // Over five deals in a row the start moves on one seat each deal and wraps from 4 back to 1.
    // Turn is 1 only when seat 1 starts, and 0 otherwise.
    const int starters[] = {1, 2, 3, 4, 1};
    const int turns[] = {1, 0, 0, 0, 1};
    for (int deal = 0; deal < 5; ++deal) {
        Deal(deal);
        EXPECT_EQ(state.Starter, starters[deal]);
        EXPECT_EQ(state.Turn, turns[deal]);
        EXPECT_TRUE(board.ArrowVisible[state.Starter]);
        EXPECT_EQ(board.Offer[1].Visible, state.Starter != 1) << "the human may buy the start";
    }
    // Across the five deals the picture is loaded once and the table is repainted once per deal,
    // while dealing never saves.
    EXPECT_EQ(view.pictureLoads, 1);
    EXPECT_EQ(state.PaintMode, PaintTable);
    EXPECT_FALSE(state.FirstDeal);
    EXPECT_EQ(view.repaints, 5);
    EXPECT_EQ(view.saves, 0);
}

TEST_F(NewDealTest, ClearsAFinishedDealsTable)
{
    Deal();
    // PCDown fills pile 2 with cards 17 to 24, and the leftovers of an ended deal are set after
    // it, so the new deal has all of this to clear.
    for (int card : {17, 18, 19, 20, 21, 22, 23, 24})
        PCDown(state, board, 2, card);
    state.GameOver = true;
    state.CardsLeft = {3, 0, 2, 5};
    state.HandsRevealed = true;
    state.TargetPile = 2;
    board.Smile[2].Visible = true;
    board.LogoVisible = true;
    board.HintHandVisible = true;
    board.HandVisible.fill(false);
    board.Pass.Visible = false;
    board.Pass.Caption = "7";  // an offer nobody took up
    board.TimerEnabled = false;

    Deal(2);  // a computer holds the start: PASS only declines

    // Every pile record and pile tag is emptied, each seat holds eight cards again, and no smile
    // shows.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(state.Piles[k], PileRecord{});
        EXPECT_EQ(board.PileTag[k], 0);
        EXPECT_EQ(board.PileCard[k], 0);
        EXPECT_EQ(state.CardsLeft[k], 8);
        EXPECT_FALSE(board.Smile[k].Visible);
    }
    // The human's new cards show in their slots in the order they were dealt.
    for (int slot = 1; slot <= 8; ++slot) {
        EXPECT_EQ(board.HandTag[slot], state.Hands[1][slot]);
        EXPECT_TRUE(board.HandVisible[slot]);
    }
    EXPECT_TRUE(board.HandsInRow);
    EXPECT_EQ(state.StartCard, NoStartCard);
    EXPECT_FALSE(state.GameOver);
    EXPECT_FALSE(state.HandsRevealed);
    EXPECT_EQ(state.TargetPile, 0);
    EXPECT_TRUE(state.DragIdle);
    EXPECT_FALSE(board.LogoVisible);
    EXPECT_FALSE(board.HintHandVisible);
    EXPECT_TRUE(board.Pass.Visible);
    EXPECT_EQ(board.Pass.Caption, "");
    EXPECT_EQ(board.Pass.Hint, " Passz...");
    EXPECT_TRUE(board.TimerEnabled);
}

TEST_F(NewDealTest, AbandonedDealDropsItsPayments)
{
    Deal();
    // Selling the start to seat 3 for 5 takes seat 1 from 100 to 105.
    state.StartPrice[3] = 5;
    Sell(state, board, 3);
    ASSERT_EQ(state.Scores[1], 105);
    PCDown(state, board, 2, 20);

    // Redealing undoes both the sale and the card on pile 2. Scores return to SavedScores,
    // DealGains return to zero and every caption returns to the bare 100.
    Deal(2);

    EXPECT_EQ(state.Scores, state.SavedScores);
    EXPECT_EQ(state.DealGains, (PerPlayer<int>{0, 0, 0, 0}));
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(board.ScoreCaption[p], "   100");
    EXPECT_EQ(state.Piles[2], PileRecord{});
    EXPECT_EQ(view.saves, 0);
}

TEST_F(NewDealTest, AuctionOffersOnPassStandAfterTheDeal)
{
    // Seeds 0 to 99 are tried until a deal has a buyer, and that deal must show the buyer's
    // StartPrice on PASS. The test fails if none of the 100 deals has one.
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        state = test::ClassicTable();
        board = {};
        SetUp();
        Deal(seed);
        if (state.Buyer != 0) {
            EXPECT_EQ(board.Pass.Caption, std::to_string(state.StartPrice[state.Buyer]));
            return;
        }
    }
    FAIL() << "no deal with a bidder";
}

} // namespace
} // namespace kebda
