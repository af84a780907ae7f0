#include "ai/ClassicLikeness.h"

#include "ai/HandSampler.h"
#include "ai/Klasszikus.h"
#include "ai/SeatKnowledge.h"
#include "ai/Stratego.h"
#include "game/Auction.h"
#include "game/HeadlessView.h"
#include "game/NewDeal.h"
#include "game/Piles.h"
#include "game/TurnEngine.h"

#include <gtest/gtest.h>

namespace kebda {
namespace {

// Whole deals played by the classic players, seat 1 putting down what they advise. Before
// every turn from the second card on, the seat to move reads the others' play: their true
// hands must bear out every choice they made, and most random guesses must not.
TEST(ClassicLikenessTest, TheTrueHandsOfClassicPlayersBearOutTheirEveryChoice)
{
    Klasszikus classic;
    GameState state;
    Board board;
    HeadlessView view;
    state.Players.fill(&classic);
    state.SavedScores = {100, 100, 100, 100};
    int positions = 0;
    int choicesRead = 0;
    int guessesContradicted = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        CardRandom cards(seed);
        NewGame(state, board, view, cards);
        for (int step = 0; step < 400 && board.TimerEnabled; ++step) {
            const int seat = state.Turn;
            if (seat >= 1 && seat <= 4 && state.StartCard != NoStartCard && !state.GameOver) {
                const SeatKnowledge known = WhatTheSeatKnows(state, seat, state.Hands[seat]);
                PerPlayer<std::uint64_t> truth{};
                for (int p = 1; p <= 4; ++p)
                    if (p != seat)
                        truth[p] = HeldCards(state.Hands[p]);
                ASSERT_EQ(ChoicesUnlikeClassic(known, truth, state.StartCard), 0) << "deal " << seed << ", step " << step;
                SampleRandom random(seed * 1000 + static_cast<std::uint64_t>(step));
                const PerPlayer<std::uint64_t> guess = SampleHands(known, state.CardsLeft, seat, random);
                guessesContradicted += ChoicesUnlikeClassic(known, guess, state.StartCard) > 0;
                choicesRead += static_cast<int>(known.Choices.size());
                ++positions;
            }
            if (state.Turn == 0) {
                PassOnclick(state, board, view);
            } else if (state.Turn == 1 && !state.GameOver) {
                if (state.StartCard == NoStartCard) {
                    ASSERT_TRUE(PutDown(state, board, view, 1, state.StartChoice[1].Slot));
                    continue;
                }
                state.TrialPiles = state.Piles;
                const CardChoice advice = classic.ChooseCard(state, view.Memo(), state.Hands[1]);
                if (advice.Slot == 0)
                    PassOnclick(state, board, view);
                else
                    ASSERT_TRUE(PutDown(state, board, view, advice.Pile, advice.Slot));
            } else {
                GoTimerOn(state, board, view);
            }
        }
        ASSERT_FALSE(board.TimerEnabled) << "deal " << seed << " did not end";
    }
    EXPECT_GT(positions, 1000);
    EXPECT_GT(choicesRead, 5 * positions);
    EXPECT_GT(guessesContradicted, positions / 2);
}

// Seen choices no guess can bear out, Tök Alsó put down while every pile lay empty, seven
// times over so that no guess is kept by chance: the guessing stops when the spare guesses
// run out, and still deals every hidden card.
TEST(ClassicLikenessTest, GuessingStopsWhenTheSpareGuessesRunOut)
{
    SeatKnowledge known;
    const std::uint64_t talso = std::uint64_t{1} << 21;
    known.Unseen = 0x1FFFFFFFEULL & ~0x1FEULL & ~talso;  // seat 1 holds the Makk cards
    known.Choices.assign(7, {2, 21, {}, talso});
    const PerPlayer<int> cardsLeft{8, 7, 8, 8};
    SampleRandom random(7);
    int spare = 5;
    const PerPlayer<std::uint64_t> guess = SampleHandsLikeTheirPlay(known, cardsLeft, 1, 4, spare, random);
    EXPECT_EQ(spare, 0);
    EXPECT_EQ(guess[1], 0u);
    EXPECT_EQ(guess[2] | guess[3] | guess[4], known.Unseen);
    for (int p = 2; p <= 4; ++p)
        EXPECT_EQ(__builtin_popcountll(guess[p]), cardsLeft[p]);
}

} // namespace
} // namespace kebda
