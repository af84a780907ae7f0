/*
 * Plays eight whole deals with the classic player at every seat and, at each point where seat 1
 * must act, compares what PlaySeatOneByAnalysis does with a choice ranked independently by
 * FairValues on the same state. Turns of the other seats are advanced with GoTimerOn until seat 1
 * waits again. The expected option is ranked before the move is played, since playing changes the
 * state, and a Keep choice is replaced at once by the best opening card.
 */
#include "SeatOneAnalysis.h"

#include "SeatOnePolicy.h"

#include "analysis/SeatOneDecisions.h"
#include "ai/Klasszikus.h"
#include "game/HeadlessView.h"
#include "game/NewDeal.h"
#include "game/TurnEngine.h"

#include <gtest/gtest.h>

namespace kebda::sim {
namespace {

// Both this test's ranking and the analysis get the same budget, which the comparison of their
// choices depends on.
constexpr FairBudget FewWorlds{60, 9};

// At every decision of whole deals, seat 1 by the analysis takes the option the fair values
// rank best, and keeping the start goes on to the best opening card at once.
TEST(SeatOneAnalysis, TakesTheBestFairOption)
{
    Klasszikus classic;
    for (int number = 1; number <= 8; ++number) {
        GameState state;
        Board board;
        HeadlessView view;
        state.Players.fill(&classic);
        state.SavedScores = {100, 100, 100, 100};
        state.Starter = number - 1;
        // Starter and seed change with the deal number, here seed 7919 times the number, so the
        // eight deals differ.
        CardRandom random(static_cast<std::uint64_t>(number) * 7919);
        NewGame(state, board, view, random);
        // A deal is over when the board's timer is disabled; the 400-step guard stops a deal that
        // never ends, which the expectation after the loop then reports.
        for (int guard = 0; guard < 400 && board.TimerEnabled; ++guard) {
            if (!WaitsForSeatOne(state)) {
                GoTimerOn(state, board, view);
                continue;
            }
            const std::vector<SeatOneOption> options = OptionsNow(state, board);
            ASSERT_FALSE(options.empty());
            // With a single option there is nothing to rank, so FairValues is only asked when
            // there is a choice; its Best is an index into the options given.
            SeatOneOption best = options.size() == 1 ? options.front()
                                                     : options[static_cast<std::size_t>(
                                                           FairValues(state, options, true, FewWorlds).Best)];
            // Keeping the start is not a move of its own, since the analysis goes straight on to
            // an opening card, so the expectation becomes the best of the card options.
            if (best.What == SeatOneOption::Kind::Keep) {
                const std::vector<SeatOneOption> openings = CardOptions(state, board);
                best = openings[static_cast<std::size_t>(FairValues(state, openings, true, FewWorlds).Best)];
            }
            // Copy of seat 1's hand before the move, used to check which card left the chosen
            // slot.
            const HandRow hand = state.Hands[1];
            const Move move = PlaySeatOneByAnalysis(state, board, view, true, FewWorlds);
            switch (best.What) {
            case SeatOneOption::Kind::Card:
                EXPECT_EQ(move.kind, Move::Kind::Place);
                EXPECT_EQ(move.slot, best.Slot);
                EXPECT_EQ(move.pile, best.Pile);
                EXPECT_EQ(state.Hands[1][best.Slot], 0);
                EXPECT_EQ(hand[best.Slot], best.Card);
                break;
            case SeatOneOption::Kind::Sell:
                EXPECT_EQ(move.kind, Move::Kind::Sell);
                EXPECT_EQ(state.Deal.Auction, AuctionOutcome::Sold);
                EXPECT_EQ(state.Deal.OtherSeat, best.Seat);
                break;
            case SeatOneOption::Kind::Buy:
                EXPECT_EQ(state.Deal.Auction, AuctionOutcome::Bought);
                break;
            case SeatOneOption::Kind::Decline:
                // After declining, play moves to the pause of the seat that holds the start.
                EXPECT_EQ(state.Turn, PauseTurnOffset + state.Starter);
                break;
            case SeatOneOption::Kind::Pass:
                EXPECT_EQ(move.kind, Move::Kind::Pass);
                EXPECT_EQ(state.Turn, PauseTurnOffset + 2);
                break;
            // best was replaced by a card option above, so meeting Keep here is a failure.
            case SeatOneOption::Kind::Keep: FAIL();
            }
        }
        EXPECT_FALSE(board.TimerEnabled) << "deal " << number << " did not end";
    }
}

} // namespace
} // namespace kebda::sim
