/*
 * Checks the pile rules behind PutDown, PCDown and PileTakes on a bare GameState and Board, with a
 * QuietView counting refreshes. Cards run 1 to 32 in four suits of eight. The first card of a deal
 * sets the start rank, and an empty pile opens only with a card of that rank, in any suit. An open
 * pile then takes the next card of its suit, wrapping from the suit's last card to its first,
 * until it holds eight. Each pile record's Next must match the pile's tag on the board.
 */
#include "game/Piles.h"

#include "QuietView.h"
#include "game/Cards.h"

#include <gtest/gtest.h>

namespace kebda {
namespace {

class PilesTest : public ::testing::Test {
protected:
    GameState state;
    Board board;
    test::QuietView view;

    // A fresh deal: the human holds `hand` and may move; the auction buttons still show.
    void Deal(const HandRow& hand)
    {
        state.Hands[1] = hand;
        board.HandTag = hand;
        board.HandVisible.fill(true);
        state.CardsLeft.fill(8);
        state.StartCard = NoStartCard;
        state.Turn = 1;
        // Every offer starts visible so a test can see the first card hide them.
        for (ButtonModel& offer : board.Offer)
            offer.Visible = true;
    }

    // The human drops `card` from the hand on `pile`; the other players then let the turn come back.
    bool Drop(int card, int pile)
    {
        for (int slot = 1; slot <= 8; ++slot) {
            if (state.Hands[1][slot] == card) {
                const bool accepted = PutDown(state, board, view, pile, slot);
                // An accepted card leaves Turn away from the human (101 in the first test). Drop
                // puts it back to 1 so the next Drop is the human's move again.
                if (accepted)
                    state.Turn = 1;
                return accepted;
            }
        }
        ADD_FAILURE() << "card " << card << " is not in the hand";
        return false;
    }

    // Tests call this after the moves that change a pile, so record and board cannot drift apart.
    void ExpectRecordsMatchTags()
    {
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(state.Piles[k].Next, board.PileTag[k]) << "pile " << k;
    }
};

TEST_F(PilesTest, FirstCardGoesOnAnyPileAndEndsTheAuction)
{
    Deal({2, 6, 11, 15, 20, 23, 27, 30});
    board.Pass.Enabled = false;  // a refused pass greyed it

    EXPECT_TRUE(PutDown(state, board, view, 1, 5));  // Tök 10 on the pile that DM shows

    // The first card becomes StartCard and is recorded as {20, 1, 21, 0}: first card, count, next
    // card. It leaves slot 5 empty, drops the human's count to 7, becomes the first of the human's
    // PlayedCards and hands Turn to 101.
    EXPECT_EQ(state.StartCard, 20);
    for (int p = 1; p <= 4; ++p)
        EXPECT_FALSE(board.Offer[p].Visible);
    EXPECT_EQ(state.TargetPile, 1);
    EXPECT_EQ(state.Piles[1], (PileRecord{20, 1, 21, 0}));
    EXPECT_EQ(board.PileCard[1], 20);
    EXPECT_FALSE(board.HandVisible[5]);
    EXPECT_TRUE(board.HandVisible[4]);
    EXPECT_EQ(state.Hands[1][5], 0);
    EXPECT_EQ(state.CardsLeft[1], 7);
    EXPECT_EQ(state.PlayedCards[1][1], 20);
    EXPECT_EQ(state.Turn, 101);
    // Whatever greyed PASS before, the first card enables it again.
    EXPECT_TRUE(board.Pass.Enabled);
    EXPECT_EQ(view.refreshes, 1);
    ExpectRecordsMatchTags();
}

TEST_F(PilesTest, EmptyPilesOpenOnlyWithTheStartRank)
{
    struct Case { int start, startPile, card, pile; bool accepted; };
    // Each case opens startPile with start and then offers card on pile. Rank is the position
    // within a suit of eight, so 4, 12, 20 and 28 share a rank, and so do 5 and 29.
    const Case cases[] = {
        // Tök 10 opened the deal.
        {20, 3, 4, 1, true}, {20, 3, 12, 2, true}, {20, 3, 28, 4, true},  // the other three 10s
        {20, 3, 28, 1, true},                                              // any suit on any empty pile
        {20, 3, 5, 1, false}, {20, 3, 19, 2, false}, {20, 3, 29, 4, false}, // other ranks
        {20, 3, 21, 1, false},  // Tök Alsó only continues Tök 10
        {20, 3, 21, 3, true},
        {20, 3, 4, 3, false},   // the Tök pile is open already
        // Zöld 10 and Makk Alsó: the same rank three suits away.
        {28, 4, 4, 1, true}, {28, 4, 20, 2, true}, {28, 4, 3, 1, false},
        {5, 1, 29, 2, true}, {5, 1, 30, 2, false},
    };
    for (const Case& c : cases) {
        // State and board are rebuilt for each case, so a pile opened in one case cannot decide
        // the next.
        state = {};
        board = {};
        Deal({c.start, c.card});
        ASSERT_TRUE(Drop(c.start, c.startPile));

        EXPECT_EQ(Drop(c.card, c.pile), c.accepted) << "card " << c.card << " on pile " << c.pile << " after " << c.start;
        EXPECT_EQ(state.StartCard, c.start);
        ExpectRecordsMatchTags();
    }
}

TEST_F(PilesTest, ZoldTenOnTheMakkPileContinuesWithZoldAlso)
{
    Deal({4, 5, 12, 19, 20, 21, 28, 29});
    ASSERT_TRUE(Drop(20, 3));
    // Card 28 on pile 1 makes that pile's next card 29. Card 5, the next rank in the 1 to 8 suit,
    // is then refused there.
    ASSERT_TRUE(Drop(28, 1));
    EXPECT_EQ(board.PileTag[1], 29);
    EXPECT_FALSE(Drop(5, 1));
    EXPECT_TRUE(Drop(29, 1));
    EXPECT_EQ(state.Piles[1], (PileRecord{28, 2, 30, 0}));
}

TEST_F(PilesTest, AszIsFollowedByTheSeven)
{
    Deal({1, 2, 9, 10, 11, 17, 18, 25});
    // 8 is the last card of its suit, so the pile's next card wraps to 1, and after 1 it becomes
    // 2.
    PCDown(state, board, 1, 8);  // Makk Ász opens the deal
    EXPECT_EQ(board.PileTag[1], 1);
    EXPECT_TRUE(Drop(1, 1));
    EXPECT_EQ(board.PileTag[1], 2);
    EXPECT_EQ(state.Piles[1], (PileRecord{8, 2, 2, 0}));
}

TEST_F(PilesTest, FullPileAcceptsNothing)
{
    for (int card : {4, 5, 6, 7, 8, 1, 2, 3})
        PCDown(state, board, 1, card);
    // Filled from 4 round to 3, the pile holds eight cards and Next has wrapped back to 4.
    ASSERT_EQ(state.Piles[1], (PileRecord{4, 8, 4, 0}));

    // Hands of the three other suits, 9 to 16, 17 to 24 and 25 to 32, are offered with start 4.
    // Even their start-rank cards 12, 20 and 28 must be refused on the full pile.
    for (int first = 9; first <= 32; first += 8) {  // every card not on the pile
        Deal({first, first + 1, first + 2, first + 3, first + 4, first + 5, first + 6, first + 7});
        state.StartCard = 4;
        for (int card = first; card < first + 8; ++card)
            EXPECT_FALSE(Drop(card, 1)) << "card " << card;
    }
    EXPECT_EQ(state.Piles[1].Count, 8);
}

TEST_F(PilesTest, RefusedOutsideTheHumansMove)
{
    struct Case { int turn; bool gameOver; };
    // Turns 0, 2 and 4 are not the human's move, 101 is the pause, and a finished deal refuses
    // even on Turn 1.
    const Case cases[] = {{0, false}, {2, false}, {4, false}, {101, false}, {1, true}};
    for (const Case& c : cases) {
        state = {};
        board = {};
        Deal({4, 5, 12, 19, 20, 21, 28, 29});
        PCDown(state, board, 3, 20);
        state.Turn = c.turn;
        state.GameOver = c.gameOver;
        const PileRecords piles = state.Piles;
        const int refreshes = view.refreshes;

        EXPECT_FALSE(PutDown(state, board, view, 3, 6)) << "Turn " << c.turn;  // Tök Alsó, legal

        EXPECT_EQ(state.Piles, piles);
        EXPECT_EQ(board.PileTag[3], 21);
        EXPECT_EQ(board.PileCard[3], 20);
        EXPECT_EQ(state.Hands[1][6], 21);
        EXPECT_EQ(state.CardsLeft[1], 8);
        EXPECT_EQ(state.PlayedCards[1][1], 0);
        EXPECT_EQ(state.Turn, c.turn);
        EXPECT_TRUE(board.HandVisible[6]);
        EXPECT_EQ(view.refreshes, refreshes + 1);  // the card shows again in its slot
    }
}

TEST_F(PilesTest, DropFromNoHandSlotChangesNothing)
{
    Deal({4, 5, 12, 19, 20, 21, 28, 29});
    // Slots 0 and 9 lie outside the hand's 1 to 8. The call must refuse before a first card could
    // set StartCard or hide the offers.
    for (int slot : {0, 9}) {
        EXPECT_FALSE(PutDown(state, board, view, 1, slot));
        EXPECT_EQ(state.StartCard, NoStartCard);
        EXPECT_EQ(state.Piles, PileRecords{});
        EXPECT_TRUE(board.Offer[2].Visible);
    }
}

TEST_F(PilesTest, PlayedCardsKeepTheOrderOfPlay)
{
    Deal({1, 2, 3, 4, 5, 6, 7, 8});
    for (int card : {5, 6, 7, 8, 1, 2, 3, 4})
        ASSERT_TRUE(Drop(card, 2));
    // The whole hand goes on pile 2 from 5 round to 4. PlayedCards keeps the order of play, not
    // the order of the hand, and the pile ends full with Next back at 5.
    EXPECT_EQ(state.PlayedCards[1], (HandRow{5, 6, 7, 8, 1, 2, 3, 4}));
    EXPECT_EQ(state.Hands[1], HandRow{});
    EXPECT_EQ(state.CardsLeft[1], 0);
    EXPECT_EQ(state.Piles[2], (PileRecord{5, 8, 5, 0}));
}

TEST_F(PilesTest, ComputerCardSetsTheStartOnlyWhenFirst)
{
    PCDown(state, board, 3, 20);
    EXPECT_EQ(state.StartCard, 20);
    EXPECT_EQ(board.PileCard[3], 20);
    // Once StartCard is set, later computer cards leave it alone. Card 28 opens pile 1 with Next
    // 29, and card 21 takes pile 3 to count 2 with Next 22.
    PCDown(state, board, 1, 28);
    PCDown(state, board, 3, 21);
    EXPECT_EQ(state.StartCard, 20);
    EXPECT_EQ(state.Piles[3], (PileRecord{20, 2, 22, 0}));
    EXPECT_EQ(state.Piles[1], (PileRecord{28, 1, 29, 0}));
    EXPECT_EQ(board.PileCard[3], 21);
    ExpectRecordsMatchTags();
}

// The keyboard asks which pile takes a card before anything moves: the answer must be
// PutDown's own, and asking must change nothing.
TEST_F(PilesTest, PileTakesAnswersAsPutDownWouldAndChangesNothing)
{
    struct Case {
        const char* name;
        int turn;
        bool gameOver;
        int startCard;  // 128: no card down yet
        int openPile;   // a pile opened with startCard, 0 for none
        int card;       // offered from the hand
    };
    const Case cases[] = {
        {"first card of the deal", 1, false, NoStartCard, 0, 20},
        {"first card, not the human's move", 2, false, NoStartCard, 0, 20},
        {"same rank opens an empty pile", 1, false, 20, 1, 4},
        {"other rank on an empty pile", 1, false, 20, 1, 5},
        {"next card of the open pile", 1, false, 20, 1, 21},
        {"legal card after the deal is over", 1, true, 20, 1, 21},
        {"legal card during a pause", 101, false, 20, 1, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state = GameState{};
        board = Board{};
        Deal({c.card, 0, 0, 0, 0, 0, 0, 0});
        state.Turn = c.turn;
        state.GameOver = c.gameOver;
        // Cases with a start card get one pile opened by hand, with record and tag both set as
        // PutDown would leave them.
        if (c.startCard != NoStartCard) {
            state.StartCard = c.startCard;
            state.Piles[c.openPile] = {c.startCard, 1, Inci(c.startCard), 0};
            board.PileTag[c.openPile] = Inci(c.startCard);
        }
        for (int pile = 1; pile <= 4; ++pile) {
            // The table is copied before asking, compared right after, and restored after PutDown,
            // so each of the four piles is asked about the same table.
            const GameState stateBefore = state;
            const Board boardBefore = board;
            const bool takes = PileTakes(state, board, pile, 1);
            EXPECT_TRUE(state.Piles == stateBefore.Piles && state.StartCard == stateBefore.StartCard &&
                        state.TargetPile == stateBefore.TargetPile && board.PileTag == boardBefore.PileTag &&
                        board.Offer == boardBefore.Offer);
            // PileTakes must give PutDown's answer for every pile under every turn, pause and
            // game-over case in the table.
            EXPECT_EQ(takes, PutDown(state, board, view, pile, 1)) << "pile " << pile;
            state = stateBefore;
            board = boardBefore;
        }
    }
}

} // namespace
} // namespace kebda
