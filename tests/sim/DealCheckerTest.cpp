#include "DealChecker.h"

#include "ai/Klasszikus.h"
#include "game/HeadlessView.h"
#include "game/NewDeal.h"
#include "game/Piles.h"
#include "game/TurnEngine.h"

#include <gtest/gtest.h>

namespace kebda::sim {
namespace {

// A deal with one suit per seat: seat 1 Makk (1..8), seat 2 Piros (9..16), seat 3 Tök
// (17..24), seat 4 Zöld (25..32). Seat 1 has opened with M10 (4) on pile 1 and the pause
// tick has passed, so seat 2 is to move.
class DealCheckerTest : public ::testing::Test {
protected:
    GameState state;
    Board board;
    HeadlessView view;
    Klasszikus classic;
    DealChecker checker;

    void SetUp() override { Deal(); }

    void Deal()
    {
        state = GameState{};
        state.Players.fill(&classic);
        board = Board{};
        state.SavedScores = {100, 100, 100, 100};
        CardRandom random(1);
        NewGame(state, board, view, random);
        for (int p = 1; p <= 4; ++p)
            for (int k = 1; k <= 8; ++k)
                state.Hands[p][k] = 8 * (p - 1) + k;
        board.HandTag = state.Hands[1];
        ASSERT_TRUE(checker.DealStarted(state, board));

        ASSERT_TRUE(PutDown(state, board, view, 1, 4));
        ASSERT_TRUE(Step({Move::Kind::Place, 4, 1}));
        GoTimerOn(state, board, view);
        ASSERT_TRUE(Step());
        ASSERT_EQ(state.Turn, 2);
    }

    bool Step(Move move = {}) { return checker.AfterMove(move, state, board); }

    // What a computer's move does, but with a card and pile of the test's choosing.
    void Lay(int seat, int slot, int pile)
    {
        const int card = state.Hands[seat][slot];
        state.PlayedCards[seat][9 - state.CardsLeft[seat]] = card;
        PCDown(state, board, pile, card);
        state.Hands[seat][slot] = 0;
        --state.CardsLeft[seat];
        state.Turn = seat == 4 ? 1 : seat + 1;
    }

    void ExpectFault(const std::string& what)
    {
        ASSERT_TRUE(checker.Found());
        EXPECT_NE(checker.Found()->what.find(what), std::string::npos) << checker.Found()->what;
        EXPECT_EQ(checker.Found()->step, 3);
    }
};

TEST_F(DealCheckerTest, LegalPlacementsPass)
{
    Lay(2, 4, 2);  // P10, T10 and Z10 open piles with the start rank
    EXPECT_TRUE(Step());
    Lay(3, 4, 3);
    EXPECT_TRUE(Step());
    Lay(4, 4, 4);
    EXPECT_TRUE(Step());
    ASSERT_TRUE(PutDown(state, board, view, 1, 5));  // M-Alsó follows M10
    EXPECT_TRUE(Step({Move::Kind::Place, 5, 1}));
    EXPECT_FALSE(checker.Found());
}

TEST_F(DealCheckerTest, CatchesACardOfAnotherRankOpeningAPile)
{
    Lay(2, 3, 2);  // P9 while the start rank is 10
    EXPECT_FALSE(Step());
    ExpectFault("P9 (11) opened pile 2, but the start card is M10 (4)");
}

TEST_F(DealCheckerTest, CatchesACardThatDoesNotFollowThePilesTop)
{
    Lay(2, 4, 1);  // P10 on M10
    EXPECT_FALSE(Step());
    ExpectFault("P10 (12) went on pile 1, whose top card is M10 (4)");
}

TEST_F(DealCheckerTest, CatchesACardPutDownOutOfTurn)
{
    Lay(3, 4, 2);
    EXPECT_FALSE(Step());
    ExpectFault("seat 3 put T10 (20) down out of turn");
}

TEST_F(DealCheckerTest, CatchesACardInTwoPlaces)
{
    state.Hands[3][1] = 4;  // M10 lies on pile 1 already
    EXPECT_FALSE(Step());
    ExpectFault("M10 (4) is in 2 places");
}

TEST_F(DealCheckerTest, CatchesPileRecordsThatDisagreeWithTheCards)
{
    const auto faultAfter = [this](auto spoil, const std::string& what) {
        spoil();
        EXPECT_FALSE(Step());
        ExpectFault(what);
        Deal();
    };
    faultAfter([&] { state.Piles[1].First = 5; }, "pile 1: First is Malso (5), its first card M10 (4)");
    faultAfter([&] { state.Piles[1].Next = 6; }, "pile 1: Next is Mfelso (6), should be Malso (5)");
    faultAfter([&] { board.PileTag[1] = 0; }, "pile 1: the image's tag is 0, Next Malso (5)");
    faultAfter([&] { state.Piles[3].Count = 1; }, "0 cards recorded as played, but 1 piles grew");
}

TEST_F(DealCheckerTest, PointsMayOnlyMoveBetweenSeats)
{
    state.Scores[2] -= 5;  // an auction payment
    state.Scores[1] += 5;
    EXPECT_TRUE(Step());

    state.Scores[3] -= 1;  // a point lost outside the settlement
    EXPECT_FALSE(Step());
    EXPECT_EQ(checker.Found()->what, "the scores' sum changed by -1 outside the settlement");
}

TEST_F(DealCheckerTest, TheSettlementMayAddOnlyTheTopUp)
{
    for (int& score : state.Scores)
        score += 100;
    state.SavedScores = state.Scores;
    board.TimerEnabled = false;
    EXPECT_TRUE(Step());

    Deal();
    state.Scores[1] += 100;
    state.SavedScores = state.Scores;
    board.TimerEnabled = false;
    EXPECT_FALSE(Step());
    ExpectFault("the settlement changed the scores' sum by 100");
}

TEST_F(DealCheckerTest, CatchesADealThatOutlasts32Rounds)
{
    // Everybody passes, round after round; seat 1 had the first turn.
    const auto computersPass = [this] {
        bool fine = true;
        for (int next : {3, 4, 1}) {
            state.Turn = next;
            fine = fine && Step();
        }
        return fine;
    };
    const auto seatOnePasses = [this] {
        state.Turn = PauseTurnOffset + 2;
        return Step({Move::Kind::Pass});
    };
    for (int r = 1; r < DealChecker::MaxRounds; ++r) {
        ASSERT_TRUE(computersPass() && seatOnePasses()) << "round " << r << ": " << checker.Found()->what;
        state.Turn = 2;
        ASSERT_TRUE(Step());
    }
    ASSERT_TRUE(computersPass());
    EXPECT_FALSE(seatOnePasses());
    EXPECT_EQ(checker.Found()->what, "seat 1 takes turn 33: the deal has not ended within 32 rounds");
}

} // namespace
} // namespace kebda::sim
