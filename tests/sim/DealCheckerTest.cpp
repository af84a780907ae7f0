#include "DealChecker.h"

#include "ai/Klasszikus.h"
#include "game/HeadlessView.h"
#include "game/NewDeal.h"
#include "game/Piles.h"
#include "game/TurnEngine.h"
#include "SeatOnePolicy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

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

    // Before play, the card in seat2Slot of seat 2 may change places with seat3Slot of seat 3.
    void Deal(int seat2Slot = 0, int seat3Slot = 0)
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
        if (seat2Slot != 0)
            std::swap(state.Hands[2][seat2Slot], state.Hands[3][seat3Slot]);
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

TEST_F(DealCheckerTest, ASeatPassesOnlyWhenNoCardOfItsHandFits)
{
    // Seat 2 holds P10, which would open an empty pile.
    state.Turn = 3;
    EXPECT_FALSE(Step());
    ExpectFault("seat 2 passed holding P10 (12), which fits a pile");

    // Seat 1 holds M-Alsó, which follows M10 on pile 1.
    Deal();
    Lay(2, 4, 2);
    ASSERT_TRUE(Step());
    Lay(3, 4, 3);
    ASSERT_TRUE(Step());
    Lay(4, 4, 4);
    ASSERT_TRUE(Step());
    state.Turn = PauseTurnOffset + 2;
    EXPECT_FALSE(Step({Move::Kind::Pass}));
    EXPECT_EQ(checker.Found()->what, "seat 1 passed holding Malso (5), which fits a pile");
}

TEST_F(DealCheckerTest, APassWithNothingThatFitsIsFine)
{
    // Seat 3 gets P7 for its T10: then it holds no 10 and no Alsó of a suit in play.
    Deal(1, 4);
    Lay(2, 4, 2);  // P10
    EXPECT_TRUE(Step());
    state.Turn = 4;  // seat 3 passes
    EXPECT_TRUE(Step()) << checker.Found()->what;
}

TEST(RuleModelTest, CardsFitWhereTheRulesSay)
{
    const struct {
        const char* what;
        int card;
        std::vector<int> pile;
        int firstCard;
        bool fits;
    } cases[] = {
        {"any first card", 19, {}, 0, true},
        {"the start rank opens a pile", 28, {}, 4, true},
        {"another rank does not", 27, {}, 4, false},
        {"the next rank follows", 5, {4}, 4, true},
        {"after the Ász the 7", 1, {6, 7, 8}, 6, true},
        {"not across suits", 9, {8}, 8, false},
        {"not skipping a rank", 6, {4}, 4, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::FitsPile(c.card, c.pile, c.firstCard), c.fits) << c.what;
}

TEST(RuleModelTest, TheSettlementPaysForTheCardsLeft)
{
    const struct {
        const char* what;
        PerPlayer<int> before, left;
        bool doubled;
        PerPlayer<int> after, paid;
    } cases[] = {
        {"seat 3 out", {100, 100, 100, 100}, {2, 3, 0, 1}, false, {98, 97, 106, 99}, {-2, -3, 6, -1}},
        {"doubled", {100, 100, 100, 100}, {2, 3, 0, 1}, true, {96, 94, 112, 98}, {-4, -6, 12, -2}},
        {"a score of 20 stays", {22, 100, 100, 100}, {2, 0, 1, 1}, false, {20, 104, 99, 99}, {-2, 4, -1, -1}},
        {"19 tops all up", {21, 100, 100, 100}, {2, 0, 1, 1}, false, {119, 204, 199, 199}, {-2, 4, -1, -1}},
        {"59 does not", {61, 100, 100, 100}, {2, 0, 1, 1}, false, {59, 104, 99, 99}, {-2, 4, -1, -1}},
    };
    for (const auto& c : cases) {
        const rules::Payout payout = rules::Settle(c.before, c.left, c.doubled);
        EXPECT_EQ(payout.scores, c.after) << c.what;
        EXPECT_EQ(payout.paid, c.paid) << c.what;
    }
}

// Whole deals played by the game's own code, with one of three faults slipped in after a
// step: the checker must stop the deal at that step.
class FaultInjection : public ::testing::Test {
protected:
    using Fault = std::function<bool(GameState&, Board&)>;  // true when it changed something

    // Plays deals from the first seed on until the fault has struck once; returns whether the
    // checker stopped that deal at the step where it struck.
    bool CaughtWithin(int deals, const PerPlayer<int>& scores, const Fault& fault)
    {
        Klasszikus classic;
        for (int seed = 1; seed <= deals; ++seed) {
            GameState state;
            state.Players.fill(&classic);
            Board board;
            HeadlessView view;
            state.SavedScores = state.Scores = scores;
            state.DragIdle = true;
            CardRandom random(static_cast<std::uint64_t>(seed));
            NewGame(state, board, view, random);
            DealChecker checker;
            if (!checker.DealStarted(state, board))
                return false;
            for (int step = 0; step < 1000 && board.TimerEnabled; ++step) {
                Move move;
                if (!state.GameOver && (state.Turn == 0 || state.Turn == 1))
                    move = PlaySeatOne(state, board, view);
                else
                    GoTimerOn(state, board, view);
                const bool struck = fault(state, board);
                const bool fine = checker.AfterMove(move, state, board);
                if (struck)
                    return !fine;
                if (!fine)
                    return false;  // caught before the fault: the checker is wrong
            }
        }
        ADD_FAILURE() << "the fault never struck";
        return false;
    }
};

TEST_F(FaultInjection, EachFaultIsCaughtWhereItStrikes)
{
    // The settlement tick: the timer stops.
    const auto settling = [](const Board& board) { return !board.TimerEnabled; };
    const auto cardsLeft = [](const GameState& state) { return state.CardsLeft; };

    const Fault neverDoubled = [&](GameState& state, Board& board) {
        if (!settling(board))
            return false;
        int allLeft = 0;
        for (int left : cardsLeft(state))
            allLeft += left;
        int winner = 1;
        while (state.CardsLeft[winner] != 0)
            ++winner;
        if (state.DealGains[winner] == 0 || allLeft == 0 || state.DealGains[winner] % (2 * allLeft) != 0)
            return false;
        // Paid once instead of twice: each seat gets back half of what it paid or won.
        for (int p = 1; p <= 4; ++p) {
            const int paid = p == winner ? 2 * allLeft : -2 * state.CardsLeft[p];
            state.Scores[p] -= paid / 2;
            state.DealGains[p] -= paid / 2;
        }
        state.SavedScores = state.Scores;
        return true;
    };
    const Fault topUpBelowSixty = [&](GameState& state, Board& board) {
        if (!settling(board))
            return false;
        const int low = *std::min_element(state.Scores.begin(), state.Scores.end());
        if (low < 20 || low >= 60)
            return false;
        for (int& score : state.Scores)
            score += 100;
        state.SavedScores = state.Scores;
        return true;
    };
    // A computer's tick that put a card down is undone and the turn handed on instead.
    GameState before;
    Board boardBefore;
    const Fault passesHoldingACard = [&](GameState& state, Board& board) {
        const int mover = before.Turn;
        const bool played = mover >= 2 && mover <= 4 && state.CardsLeft[mover] < before.CardsLeft[mover] &&
                            state.CardsLeft[mover] > 0 && before.StartCard != NoStartCard;
        if (played) {
            state = before;
            board = boardBefore;
            state.Turn = mover == 4 ? 1 : mover + 1;
        }
        before = state;
        boardBefore = board;
        return played;
    };

    EXPECT_TRUE(CaughtWithin(1000, {100, 100, 100, 100}, neverDoubled));
    EXPECT_TRUE(CaughtWithin(1000, {45, 100, 100, 100}, topUpBelowSixty));
    EXPECT_TRUE(CaughtWithin(1000, {100, 100, 100, 100}, passesHoldingACard));
}

} // namespace
} // namespace kebda::sim
