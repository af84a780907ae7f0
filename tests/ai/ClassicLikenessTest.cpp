#include "ai/ClassicLikeness.h"

#include "DealPlayer.h"
#include "ai/HandSampler.h"
#include "ai/SeatKnowledge.h"
#include "ai/Stratego.h"

#include <gtest/gtest.h>

namespace kebda {
namespace {

// Before every turn from the second card on, the seat to move reads the others' play: their
// true hands must bear out every choice they made, and most random guesses must not.
class LikenessWatcher : public sim::MoveWatcher {
public:
    bool DealStarted(const GameState&, const Board&) override { return true; }
    bool AfterMove(const sim::Move&, const GameState& state, const Board&) override
    {
        const int seat = state.Turn;
        if (seat < 1 || seat > 4 || state.StartCard == NoStartCard || state.GameOver)
            return true;
        const SeatKnowledge known = WhatTheSeatKnows(state, seat, state.Hands[seat]);
        PerPlayer<std::uint64_t> truth{};
        for (int p = 1; p <= 4; ++p)
            if (p != seat)
                truth[p] = HeldCards(state.Hands[p]);
        EXPECT_EQ(ChoicesUnlikeClassic(known, truth, state.StartCard), 0) << "position " << positions;
        SampleRandom random(static_cast<std::uint64_t>(positions));
        const PerPlayer<std::uint64_t> guess = SampleHands(known, state.CardsLeft, seat, random);
        guessesContradicted += ChoicesUnlikeClassic(known, guess, state.StartCard) > 0;
        choicesRead += static_cast<int>(known.Choices.size());
        ++positions;
        return true;
    }

    int positions = 0;
    int choicesRead = 0;
    int guessesContradicted = 0;
};

// Whole deals played by the classic players, seat 1 putting down what they advise.
TEST(ClassicLikenessTest, TheTrueHandsOfClassicPlayersBearOutTheirEveryChoice)
{
    sim::DealPlayer table({100, 100, 100, 100});
    LikenessWatcher watcher;
    for (std::uint64_t seed = 1; seed <= 60; ++seed)
        ASSERT_TRUE(table.PlayDeal(static_cast<long long>(seed), seed, &watcher).settled) << "deal " << seed;
    EXPECT_GT(watcher.positions, 1000);
    EXPECT_GT(watcher.choicesRead, 5 * watcher.positions);
    EXPECT_GT(watcher.guessesContradicted, watcher.positions / 2);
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
