/*
 * Drives GoTimerOn tick by tick from a deal dealt with a fixed seed, where the human holds the
 * start. In these tests each tick takes at most one step: a pause after the human's move, then one
 * computer move per tick. Nothing happens while the start is open, the human is to move or a card
 * is in flight. A deal settles on the tick after a hand empties.
 */
#include "game/TurnEngine.h"

#include "ClassicTable.h"
#include "QuietView.h"
#include "game/NewDeal.h"
#include "game/Piles.h"

#include <gtest/gtest.h>

namespace kebda {
namespace {

class TurnEngineTest : public ::testing::Test {
protected:
    GameState state = test::ClassicTable();
    Board board;
    test::QuietView view;

    // The run's first deal: the human holds the start.
    void SetUp() override
    {
        state.SavedScores = {100, 100, 100, 100};
        state.Scores = state.SavedScores;
        CardRandom random(7);
        NewGame(state, board, view, random);
    }

    void Tick() { GoTimerOn(state, board, view); }

    PerPlayer<bool> ArrowOf(int player)
    {
        PerPlayer<bool> arrows{false, false, false, false};
        arrows[player] = true;
        return arrows;
    }
};

TEST_F(TurnEngineTest, RoundAfterTheHumansMove)
{
    ASSERT_TRUE(PutDown(state, board, view, 1, 1));
    // Cleared so the test can see the turn's return to the human enable the pass button again.
    board.Pass.Enabled = false;

    Tick();  // the pause
    EXPECT_EQ(state.Turn, 2);
    EXPECT_EQ(board.ArrowVisible, ArrowOf(2));
    EXPECT_EQ(state.CardsLeft, (PerPlayer<int>{7, 8, 8, 8}));
    EXPECT_EQ(view.flights, 0);

    for (int mover : {2, 3, 4}) {
        Tick();
        EXPECT_EQ(state.DebugPlayer, mover);
        EXPECT_FALSE(state.GameOver);
    }
    EXPECT_EQ(state.Turn, 1);
    EXPECT_EQ(board.ArrowVisible, ArrowOf(1));
    EXPECT_TRUE(board.Pass.Enabled);
}

TEST_F(TurnEngineTest, IdleWhileTheStartIsOpenOrTheHumanMoves)
{
    // Turn 0 leaves the start open and turn 1 is the human's. Five ticks change nothing in either.
    for (int turn : {0, 1}) {
        state.Turn = turn;
        const HandRows hands = state.Hands;
        for (int i = 0; i < 5; ++i)
            Tick();
        EXPECT_EQ(state.Turn, turn);
        EXPECT_EQ(state.Hands, hands);
        EXPECT_EQ(state.StartCard, NoStartCard);
        EXPECT_FALSE(state.GameOver);
        EXPECT_TRUE(board.TimerEnabled);
    }
}

TEST_F(TurnEngineTest, NoMoveWhileACardIsFlying)
{
    ASSERT_TRUE(PutDown(state, board, view, 1, 1));
    state.Turn = 2;
    state.Flying = true;
    const HandRow hand = state.Hands[2];

    Tick();
    EXPECT_EQ(state.Turn, 2);
    EXPECT_EQ(state.Hands[2], hand);
    EXPECT_EQ(view.flights, 0);

    state.Flying = false;
    Tick();
    EXPECT_EQ(state.Turn, 3);
}

TEST_F(TurnEngineTest, SaleOfferOnPassLapsesOnceTheHumanIsNotToMove)
{
    board.Pass.Caption = "5";
    Tick();
    EXPECT_EQ(board.Pass.Caption, "5");

    // The offer's caption survives the first tick. With Turn set to 102 the next tick drops it and
    // restores the pass hint.
    state.Turn = 102;
    Tick();
    EXPECT_EQ(board.Pass.Caption, "");
    EXPECT_EQ(board.Pass.Hint, " Passz...");
}

TEST_F(TurnEngineTest, ComputersLastCardSettlesOnTheFollowingTick)
{
    // Tök 10 opened the deal; seat 2 is left with only Makk 10, which opens an empty pile.
    PCDown(state, board, 3, 20);
    // Seat 2 holds only card 4, which no pile opens yet, and has one card left.
    state.Hands[2] = {4, 0, 0, 0, 0, 0, 0, 0};
    state.PlayedCards[2] = {9, 10, 11, 12, 13, 14, 15, 0};
    state.CardsLeft = {5, 1, 6, 7};
    state.PilePos[1] = {122, 120};
    state.Turn = 2;

    // The first tick plays seat 2's last card and marks the game over but keeps the turn and the
    // timer. Settlement waits for the next tick.
    Tick();
    EXPECT_EQ(state.CardsLeft[2], 0);
    EXPECT_TRUE(state.GameOver);
    EXPECT_EQ(state.Turn, 2);
    EXPECT_TRUE(board.TimerEnabled);

    Tick();
    EXPECT_FALSE(board.TimerEnabled);
    EXPECT_EQ(board.Smile[2], (IconModel{true, " Sajnálom, vesztettél 10 pontot!"}));
    // Card 4 opened a pile, so the deal is doubled: seats 1, 3 and 4 pay 10, 12 and 14, and seat 2
    // collects 36.
    EXPECT_EQ(state.SavedScores, (PerPlayer<int>{90, 136, 88, 86}));
    EXPECT_TRUE(board.LogoVisible);
    EXPECT_EQ(board.LogoPos, (TopLeft{122 + 25, 120 + 220}));
    EXPECT_EQ(view.saves, 1);
}

} // namespace
} // namespace kebda
