#include "analysis/DealAnalysis.h"

#include "PlayedDeals.h"

#include "ai/Eros.h"
#include "ai/Klasszikus.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kebda {
namespace {

TEST(DecisionMarks, NeedBothTheLossAndItsSeparationFromLuck)
{
    const struct {
        double loss, lossError;
        DecisionMark mark;
    } cases[] = {
        {0.0, 0.0, DecisionMark::None},     {0.99, 0.0, DecisionMark::None},   {1.0, 0.0, DecisionMark::Mistake},
        {1.0, 0.49, DecisionMark::Mistake}, {1.0, 0.5, DecisionMark::None},    {2.99, 0.1, DecisionMark::Mistake},
        {3.0, 0.1, DecisionMark::Blunder},  {3.0, 1.5, DecisionMark::None},    {3.0, 1.49, DecisionMark::Blunder},
        {8.0, 2.0, DecisionMark::Blunder},  {8.0, 4.0, DecisionMark::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkOf(c.loss, c.lossError), c.mark) << c.loss << " +- " << c.lossError;
}

// A deal's analysis: one entry per decision of seat 1, each with both values of every
// option; the marks and the points left on the table follow from the fair values, and the
// series gives the fair value of the option taken and of the best at every decision.
TEST(DealAnalysis, MarksAndSumsTheFairLosses)
{
    Klasszikus classic;
    for (std::uint64_t seed = 900; seed < 906; ++seed) {
        const PlayedDeal played =
            PlayDeal(seed, static_cast<int>(seed % 4), classic, [&](int count, int n) { return (n * 5 + 1) % count; });
        const DealAnalysis analysis = AnalyseDeal(played.Deal, classic, true, {300, 1});
        ASSERT_TRUE(analysis.Replayed);
        EXPECT_FALSE(analysis.ClassicStandIn);
        EXPECT_EQ(analysis.SeatOnePoints, played.SeatOnePoints);
        ASSERT_EQ(analysis.Decisions.size(), played.Choices.size());
        ASSERT_EQ(analysis.Series.size(), analysis.Decisions.size());
        double left = 0;
        int mistakes = 0;
        int blunders = 0;
        for (std::size_t d = 0; d < analysis.Decisions.size(); ++d) {
            const DecisionAnalysis& decision = analysis.Decisions[d];
            const auto taken = static_cast<std::size_t>(decision.Taken);
            const auto best = static_cast<std::size_t>(decision.BestFair);
            EXPECT_EQ(decision.Options[taken].Option, played.Choices[d].Option);
            for (const OptionAnalysis& option : decision.Options) {
                EXPECT_LE(option.Fair.Mean, decision.Options[best].Fair.Mean);
                EXPECT_LE(option.AllCards, decision.Options[static_cast<std::size_t>(decision.BestAllCards)].AllCards);
            }
            EXPECT_DOUBLE_EQ(decision.Loss, decision.Options[best].Fair.Mean - decision.Options[taken].Fair.Mean);
            EXPECT_EQ(decision.Mark, MarkOf(decision.Loss, decision.Options[taken].LossError));
            if (decision.Mark != DecisionMark::None)
                left += decision.Loss;
            mistakes += decision.Mark == DecisionMark::Mistake;
            blunders += decision.Mark == DecisionMark::Blunder;
            EXPECT_EQ(analysis.Series[d].Step, decision.Step);
            EXPECT_EQ(analysis.Series[d].Played, decision.Options[taken].Fair.Mean);
            EXPECT_EQ(analysis.Series[d].Best, decision.Options[best].Fair.Mean);
        }
        EXPECT_DOUBLE_EQ(analysis.PointsLeft, left);
        EXPECT_EQ(analysis.Mistakes, mistakes);
        EXPECT_EQ(analysis.Blunders, blunders);
    }
}

// A deal against the stronger computers replays with them, and the result says that the
// classic players stood in for them in the values; the fair worlds then rest on what is
// certain, the cards down and the passes, so a world is always found.
TEST(DealAnalysis, SaysWhenTheClassicPlayersStandIn)
{
    Eros eros(8, 16, 3);
    for (std::uint64_t seed = 910; seed < 914; ++seed) {
        const PlayedDeal played = PlayDeal(seed, static_cast<int>(seed % 4), eros, [](int count, int n) { return n % count; });
        const DealAnalysis analysis = AnalyseDeal(played.Deal, eros, false, {100, 1});
        ASSERT_TRUE(analysis.Replayed);
        EXPECT_TRUE(analysis.ClassicStandIn);
        EXPECT_EQ(analysis.SeatOnePoints, played.SeatOnePoints);
        ASSERT_EQ(analysis.Decisions.size(), played.Choices.size());
        for (const DecisionAnalysis& decision : analysis.Decisions)
            EXPECT_FALSE(decision.Relaxed);
    }
}

// The analysis tells how far it has come before each decision and at the end, and a "no"
// stops it there with the decisions valued so far, as a run would have valued them.
TEST(DealAnalysis, TellsItsProgressAndStopsWhenTold)
{
    Klasszikus classic;
    const PlayedDeal played = PlayDeal(900, 0, classic, [](int count, int n) { return (n * 5 + 1) % count; });
    std::vector<std::pair<std::size_t, std::size_t>> told;
    const DealAnalysis whole = AnalyseDeal(played.Deal, classic, true, {100, 1}, [&](std::size_t done, std::size_t total) {
        told.emplace_back(done, total);
        return true;
    });
    const std::size_t total = whole.Decisions.size();
    ASSERT_GT(total, 3u);
    EXPECT_FALSE(whole.Stopped);
    ASSERT_EQ(told.size(), total + 1);
    for (std::size_t n = 0; n <= total; ++n)
        EXPECT_EQ(told[n], std::make_pair(n, total));

    const DealAnalysis stopped = AnalyseDeal(played.Deal, classic, true, {100, 1},
                                             [](std::size_t done, std::size_t) { return done < 2; });
    EXPECT_TRUE(stopped.Stopped);
    ASSERT_EQ(stopped.Decisions.size(), 2u);
    for (std::size_t d = 0; d < 2; ++d)
        EXPECT_EQ(stopped.Decisions[d].Options[0].Fair.Mean, whole.Decisions[d].Options[0].Fair.Mean);
}

} // namespace
} // namespace kebda
