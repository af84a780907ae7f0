/*
 * Checks how a finished deal is settled. PayOut moves points from the losers to the winners and
 * lifts every score by 100 when one drops below 20. FinishMultiplier doubles a deal whose last
 * card opened a pile. GoTimerOn, run by the fixture on a table where the winner's hand has just
 * emptied, settles the deal on the board. The fixture fills the state and board in SetUp, and each
 * scenario runs Finish once, so it sees exactly one settlement.
 */
#include "game/Settlement.h"

#include "QuietView.h"
#include "game/TurnEngine.h"

#include <gtest/gtest.h>

namespace kebda {
namespace {

TEST(PayOut, MovesPointsFromTheHandsLeftToTheWinners)
{
    struct Case {
        const char* name;
        PerPlayer<int> cardsLeft;
        int multiplier;
        PerPlayer<int> scores, gains;  // before
        PerPlayer<int> finalScores, finalGains;
    };
    // Each loser pays its cards left times the multiplier, and every seat with none left collects
    // that whole sum. In the first case seats 1, 2 and 4 pay 2, 3 and 1, and seat 3 gains 6. Gains
    // add to those already held. When a score lands under 20, all four scores gain 100 while the
    // gains stay the deal's own. In the last case the wrapped score is negative, so it triggers
    // that lift.
    const Case cases[] = {
        {"seat 3 out", {2, 3, 0, 1}, 1, {100, 100, 100, 100}, {0, 0, 0, 0},
         {98, 97, 106, 99}, {-2, -3, 6, -1}},
        {"seat 3 out doubled", {2, 3, 0, 1}, 2, {100, 100, 100, 100}, {0, 0, 0, 0},
         {96, 94, 112, 98}, {-4, -6, 12, -2}},
        {"after an auction payment", {0, 4, 2, 5}, 1, {96, 104, 100, 100}, {-4, 4, 0, 0},
         {107, 100, 98, 95}, {7, 0, -2, -5}},
        {"a score of 19 lifts all", {2, 0, 3, 1}, 1, {21, 100, 100, 100}, {0, 0, 0, 0},
         {119, 206, 197, 199}, {-2, 6, -3, -1}},
        {"a score of 20 does not", {2, 0, 3, 1}, 1, {22, 100, 100, 100}, {0, 0, 0, 0},
         {20, 106, 97, 99}, {-2, 6, -3, -1}},
        {"two winners both collect", {0, 3, 0, 1}, 1, {100, 100, 100, 100}, {0, 0, 0, 0},
         {104, 97, 104, 99}, {4, -3, 4, -1}},
        {"a score at the 32-bit limit wraps round", {2, 0, 3, 1}, 1, {100, 2147483647, 100, 100}, {0, 0, 0, 0},
         {198, -2147483543, 197, 199}, {-2, 6, -3, -1}},
    };
    for (const Case& c : cases) {
        // The scores and gains are copied out of the const case because PayOut writes to them.
        PerPlayer<int> scores = c.scores, gains = c.gains;
        PayOut(c.cardsLeft, c.multiplier, scores, gains);
        EXPECT_EQ(scores, c.finalScores) << c.name;
        EXPECT_EQ(gains, c.finalGains) << c.name;
    }
}

TEST(FinishMultiplier, DoublesWhenTheLastCardOpenedAPile)
{
    // Piles 1 and 2 open with cards 20 and 12. Seat 3's last place holds 12, the card that opened
    // pile 2, so the deal is doubled.
    PileRecords piles;
    piles[1] = {20, 5, 25, 0};
    piles[2] = {12, 3, 15, 0};  // piles 3 and 4 empty
    HandRows played;
    played[3] = {20, 21, 22, 23, 24, 17, 18, 12};

    EXPECT_EQ(FinishMultiplier({2, 3, 0, 1}, played, piles), 2);
    // The other hands' empty last places must not match the empty piles.
    played[3][8] = 14;
    // With 14 in the last place no pile opens with it, so the multiplier falls back to 1.
    EXPECT_EQ(FinishMultiplier({2, 3, 0, 1}, played, piles), 1);
}

// The tick that finds an empty hand settles the deal on the table.
class SettleTest : public ::testing::Test {
protected:
    GameState state;
    Board board;
    test::QuietView view;

    // Seat 4 is to move with the timer running, the pass button shown and only seat 4's arrow lit,
    // so the tests can see settlement clear all three. Pile 1 opens with card 4 and pile 2 with
    // card 28.
    void SetUp() override
    {
        state.SavedScores = {100, 100, 100, 100};
        state.Scores = state.SavedScores;
        state.PilePos[1] = {122, 120};  // DM at Left 120, Top 122
        state.Piles[1] = {4, 6, 10, 0};
        state.Piles[2] = {28, 4, 32, 0};
        state.StartCard = 4;
        state.Turn = 4;
        board.TimerEnabled = true;
        board.Pass.Visible = true;
        board.ArrowVisible = {false, false, false, true};
    }

    // Empties the winner's hand by writing its last card into the eighth played place, then runs a
    // single tick.
    void Finish(int winner, int lastCard, PerPlayer<int> cardsLeft)
    {
        state.CardsLeft = cardsLeft;
        state.PlayedCards[winner][8] = lastCard;
        GoTimerOn(state, board, view);
    }
};

TEST_F(SettleTest, ComputerWinsPlain)
{
    // Card 31 opens neither pile, so the multiplier is 1. The smile beside seat 3 tells the human
    // of the 2 points their two cards cost, and SavedScores takes the new scores in one save.
    Finish(3, 31, {2, 3, 0, 1});

    EXPECT_TRUE(state.GameOver);
    EXPECT_FALSE(board.TimerEnabled);
    EXPECT_FALSE(board.Pass.Visible);
    EXPECT_EQ(board.ArrowVisible, (PerPlayer<bool>{false, false, false, false}));
    EXPECT_EQ(board.Smile[3], (IconModel{true, " Sajnálom, vesztettél 2 pontot!"}));
    EXPECT_FALSE(board.Smile[1].Visible);
    EXPECT_EQ(state.Scores, (PerPlayer<int>{98, 97, 106, 99}));
    EXPECT_EQ(state.SavedScores, state.Scores);
    // The caption shows the new score followed by the deal's gain.
    EXPECT_EQ(board.ScoreCaption[3], "   106  (+6) ");
    EXPECT_EQ(view.saves, 1);
    EXPECT_FALSE(board.LogoVisible);
    EXPECT_EQ(state.Turn, 4);
}

TEST_F(SettleTest, ComputerWinsDoubledWithTheLogoBesideIt)
{
    // Card 28 opened pile 2, so every payment doubles and the logo is placed beside that pile.
    Finish(3, 28, {2, 3, 0, 1});

    EXPECT_EQ(board.Smile[3].Hint, " Sajnálom, vesztettél 4 pontot!");
    EXPECT_EQ(state.DealGains, (PerPlayer<int>{-4, -6, 12, -2}));
    EXPECT_TRUE(board.LogoVisible);
    EXPECT_EQ(board.LogoPos, (TopLeft{112, 230}));
}

TEST_F(SettleTest, HumanWins)
{
    // Card 9 opens no pile and leaves the logo where a fresh Board keeps it. Card 4 opened pile 1
    // and puts the logo at an offset from pile 1's position. Either way the human collects 2 + 3 +
    // 1 = 6, times the multiplier.
    struct Case { int lastCard, multiplier; const char* hint; TopLeft logo; };
    const Case cases[] = {
        {9, 1, " Gratulálok, nyertél 6 pontot!", Board{}.LogoPos},
        {4, 2, " Gratulálok, nyertél 12 pontot!", {122 + 64, 120 + 110}},
    };
    for (const Case& c : cases) {
        // The fixture is reset and SetUp rerun, so each case starts from the same table.
        state = {};
        board = {};
        SetUp();
        Finish(1, c.lastCard, {0, 2, 3, 1});
        EXPECT_EQ(board.Smile[1], (IconModel{true, c.hint}));
        EXPECT_EQ(state.DealGains[1], 6 * c.multiplier);
        EXPECT_EQ(board.LogoVisible, c.multiplier == 2);
        EXPECT_EQ(board.LogoPos, c.logo);
    }
}

TEST_F(SettleTest, LogoStandsBesideTheLastOfSeveralWinners)
{
    // Seat 2's last card 4 opened pile 1, so the deal is doubled even though seat 4's last card 17
    // opens nothing. Seats 1 and 3 pay 6 and 2, each winner collects 8, and the logo goes at seat
    // 4's offset from pile 1.
    state.PlayedCards[2][8] = 4;
    Finish(4, 17, {3, 0, 1, 0});

    EXPECT_TRUE(board.Smile[2].Visible);
    EXPECT_TRUE(board.Smile[4].Visible);
    EXPECT_EQ(board.Smile[4].Hint, " Sajnálom, vesztettél 6 pontot!");
    EXPECT_EQ(state.Scores, (PerPlayer<int>{94, 108, 98, 108}));
    EXPECT_EQ(board.LogoPos, (TopLeft{122 + 25, 120 + 0}));
}

TEST_F(SettleTest, RaiseOfAHundredIsNotAGain)
{
    // Seat 2 falls from 18 to 15, which is under 20, so every score rises by 100. The caption
    // still shows only the deal's gain of -3.
    state.SavedScores = {25, 18, 100, 100};
    state.Scores = state.SavedScores;
    Finish(3, 31, {2, 3, 0, 1});
    EXPECT_EQ(state.SavedScores, (PerPlayer<int>{123, 115, 206, 199}));
    EXPECT_EQ(board.ScoreCaption[2], "   115  (-3) ");
}

} // namespace
} // namespace kebda
