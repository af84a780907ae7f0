/*
 * Drives the start auction through PassOnclick, Sell, SL1Click and GoTimerOn on a classic table.
 * After each call it checks scores, deal gains, captions, offer buttons and the turn. The fixture
 * starts everyone at 100 points with eight cards and no start card. Its two helpers set up either
 * seat 1 holding the start against computer bids, or a computer holding it with a price for seat
 * 1. A derived fixture puts Tök 10 on pile 3 to test Pass during play.
 */
#include "game/Auction.h"

#include "ClassicTable.h"
#include "QuietView.h"
#include "game/Piles.h"
#include "game/TurnEngine.h"

#include <gtest/gtest.h>

namespace kebda {
namespace {

class AuctionTest : public ::testing::Test {
protected:
    GameState state = test::ClassicTable();
    Board board;
    test::QuietView view;

    void SetUp() override
    {
        state.SavedScores = {100, 100, 100, 100};
        // Scores start equal to the saved scores, so a test can compare against SavedScores to
        // show that nothing moved.
        state.Scores = state.SavedScores;
        state.StartCard = NoStartCard;
        state.CardsLeft.fill(8);
    }

    // The human holds the start; the computers bid what MakeGoTable priced.
    void HumanHoldsTheStart(PerPlayer<int> prices, int buyer)
    {
        state.Starter = 1;
        state.Turn = 1;
        state.StartPrice = prices;
        state.Buyer = buyer;
        // Seats 2 to 4 show their offer buttons; Pass carries the buyer's price as its caption,
        // and with no buyer the caption is left as it was.
        for (int p = 2; p <= 4; ++p)
            board.Offer[p].Visible = true;
        if (buyer != 0)
            board.Pass.Caption = std::to_string(prices[buyer]);
    }

    void ComputerHoldsTheStart(int starter, int price)
    {
        state.Starter = starter;
        // Turn 0 is seat 1 deciding whether to buy a computer's start at StartPrice[1].
        state.Turn = 0;
        state.StartPrice[1] = price;
        board.Offer[1] = {std::to_string(price) + " ", "", true, true};
    }

    bool AnyOfferVisible() const
    {
        for (const ButtonModel& offer : board.Offer)
            if (offer.Visible)
                return true;
        return false;
    }
};

TEST_F(AuctionTest, PassSellsToTheBestBidder)
{
    // Prices are indexed by seat: seats 3 and 4 both bid 5, but Pass sells to the recorded buyer
    // 3, so seat 1 gains 5 and seat 3 loses 5.
    HumanHoldsTheStart({0, 3, 5, 5}, 3);
    ASSERT_EQ(board.Pass.Caption, "5");
    board.HintHandVisible = true;

    PassOnclick(state, board, view);

    EXPECT_EQ(state.Scores, (PerPlayer<int>{105, 100, 95, 100}));
    EXPECT_EQ(state.DealGains, (PerPlayer<int>{5, 0, -5, 0}));
    EXPECT_EQ(board.ScoreCaption[3], "    95  (-5) ");
    // 102 is a pause, and the next GoTimerOn turns it into turn 3, the buyer's.
    EXPECT_EQ(state.Turn, 102);
    EXPECT_FALSE(AnyOfferVisible());
    EXPECT_FALSE(board.HintHandVisible);
    EXPECT_EQ(board.Pass.Caption, "");
    EXPECT_EQ(board.Pass.Hint, " Passz...");

    GoTimerOn(state, board, view);  // the pause
    EXPECT_EQ(state.Turn, 3);
    EXPECT_EQ(state.StartCard, NoStartCard);
}

TEST_F(AuctionTest, OfferButtonSellsAtItsOwnPrice)
{
    HumanHoldsTheStart({0, 3, 5, 5}, 3);
    // The offer button sells to seat 2 at seat 2's own bid of 3, though seat 3 is the recorded
    // buyer: 100+3 and 100-3.
    Sell(state, board, 2);
    EXPECT_EQ(state.Scores, (PerPlayer<int>{103, 97, 100, 100}));
    EXPECT_EQ(state.Turn, 101);
    EXPECT_FALSE(AnyOfferVisible());
}

TEST_F(AuctionTest, WithoutBiddersPassKeepsTheStart)
{
    // With no bids and no buyer, Pass only hides the offers and seat 1 keeps the start at turn 1.
    HumanHoldsTheStart({0, 0, 0, 0}, 0);
    PassOnclick(state, board, view);
    EXPECT_EQ(state.Turn, 1);
    EXPECT_EQ(state.Scores, state.SavedScores);
    EXPECT_FALSE(AnyOfferVisible());
}

TEST_F(AuctionTest, OfferOfNothingSellsNothing)
{
    // Seat 2 bid 0, so selling to it moves neither turn nor scores, yet the hint hand is still
    // hidden.
    HumanHoldsTheStart({0, 0, 4, 0}, 3);
    board.HintHandVisible = true;
    Sell(state, board, 2);
    EXPECT_FALSE(board.HintHandVisible);
    EXPECT_EQ(state.Turn, 1);
    EXPECT_EQ(state.Scores, state.SavedScores);
    EXPECT_TRUE(board.Offer[2].Visible);
}

TEST_F(AuctionTest, BuyingAtNoPriceDoesNothing)
{
    // At price 0, SL1Click must leave the turn, scores, offer button and score captions as they
    // were.
    ComputerHoldsTheStart(3, 0);
    const Board before = board;
    SL1Click(state, board);
    EXPECT_EQ(state.Turn, 0);
    EXPECT_EQ(state.Scores, state.SavedScores);
    EXPECT_TRUE(board.Offer[1].Visible);
    EXPECT_EQ(board.ScoreCaption, before.ScoreCaption);
}

TEST_F(AuctionTest, HumanBuysTheStartAndPassEndsNothingMore)
{
    ComputerHoldsTheStart(3, 4);
    state.Buyer = 2;  // left from an earlier deal
    board.ArrowVisible[3] = true;

    // Seat 1 pays seat 3 the 4, the start arrow shows at seat 1 alone, and the stale buyer is
    // cleared.
    SL1Click(state, board);
    EXPECT_EQ(state.Turn, 1);
    EXPECT_EQ(state.Scores, (PerPlayer<int>{96, 100, 104, 100}));
    EXPECT_EQ(state.DealGains, (PerPlayer<int>{-4, 0, 4, 0}));
    EXPECT_EQ(board.ArrowVisible, (PerPlayer<bool>{true, false, false, false}));
    EXPECT_FALSE(AnyOfferVisible());
    EXPECT_EQ(state.Buyer, 0);

    // Seat 1 now holds the start at turn 1 with no buyer, so Pass changes nothing.
    PassOnclick(state, board, view);
    EXPECT_EQ(state.Turn, 1);
    EXPECT_EQ(state.Scores, (PerPlayer<int>{96, 100, 104, 100}));
}

TEST_F(AuctionTest, DecliningLeavesTheStartWithItsHolder)
{
    ComputerHoldsTheStart(4, 3);
    board.Pass.Enabled = false;
    // Declining re-enables Pass and pauses at 103 without touching scores.
    PassOnclick(state, board, view);
    EXPECT_EQ(state.Turn, 103);
    EXPECT_TRUE(board.Pass.Enabled);
    EXPECT_EQ(board.Pass.Hint, " Passz...");
    EXPECT_EQ(state.Scores, state.SavedScores);
    EXPECT_TRUE(board.Offer[1].Visible);  // still buys the start until the opening card

    // Buying after declining still costs 3: seat 4 ends at 103.
    SL1Click(state, board);
    EXPECT_EQ(state.Turn, 1);
    EXPECT_EQ(state.Scores[4], 103);
}

TEST_F(AuctionTest, PassDoesNothingWhileAComputerMoves)
{
    // Turns 2 to 4 are computer moves and 101 and 103 are pauses; Pass must leave each of them
    // unchanged.
    for (int turn : {2, 3, 4, 101, 103}) {
        state.Turn = turn;
        PassOnclick(state, board, view);
        EXPECT_EQ(state.Turn, turn);
    }
}

// During play: Tök 10 opened the deal on pile 3.
class PassDuringPlayTest : public AuctionTest {
protected:
    void SetUp() override
    {
        AuctionTest::SetUp();
        // Card 20 goes face up on pile 3 before seat 1 moves at turn 1.
        PCDown(state, board, 3, 20);
        state.Turn = 1;
    }

    void Hold(const HandRow& hand)
    {
        // Both the state's hand and the board's hand tags get the same cards, keeping the two in
        // step.
        state.Hands[1] = hand;
        board.HandTag = hand;
    }
};

TEST_F(PassDuringPlayTest, RefusedWhileAPlayableCardIsHeld)
{
    Hold({1, 2, 3, 9, 10, 21, 25, 26});  // Tök Alsó continues pile 3
    const HandRows played = state.PlayedCards;

    PassOnclick(state, board, view);

    EXPECT_FALSE(board.Pass.Enabled);
    EXPECT_EQ(state.Turn, 1);
    // LastMove is 6, the slot holding card 21, and DebugPlayer is 1; the hand, cards left, played
    // cards, pile 3 and flights all stay unchanged.
    EXPECT_EQ(state.LastMove, 6);
    EXPECT_EQ(state.DebugPlayer, 1);
    EXPECT_EQ(state.Hands[1], (HandRow{1, 2, 3, 9, 10, 21, 25, 26}));
    EXPECT_EQ(state.CardsLeft[1], 8);
    EXPECT_EQ(state.PlayedCards, played);
    EXPECT_EQ(state.Piles[3].Count, 1);
    EXPECT_EQ(view.flights, 0);

    // Playing that card from slot 6 onto pile 3 is what enables Pass again.
    ASSERT_TRUE(PutDown(state, board, view, 3, 6));
    EXPECT_TRUE(board.Pass.Enabled);
}

TEST_F(PassDuringPlayTest, AcceptedWithoutAPlayableCard)
{
    Hold({1, 2, 3, 9, 10, 11, 25, 26});  // no 10, no Tök Alsó

    PassOnclick(state, board, view);

    EXPECT_TRUE(board.Pass.Enabled);
    EXPECT_EQ(state.LastMove, 0);
    // With nothing to play, Pass is taken: turn 101, and one tick gives seat 2 the move.
    EXPECT_EQ(state.Turn, 101);
    GoTimerOn(state, board, view);
    EXPECT_EQ(state.Turn, 2);
}

} // namespace
} // namespace kebda
