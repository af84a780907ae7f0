#include "analysis/FairValues.h"

#include "analysis/FairWorlds.h"
#include "analysis/SeatOneSight.h"

#include "PlayedDeals.h"

#include "ai/Klasszikus.h"
#include "ai/Stratego.h"
#include "game/Cards.h"

#include <gtest/gtest.h>

#include <bit>

namespace kebda {
namespace {

constexpr int FewWorlds = 200;

PerPlayer<std::uint64_t> HiddenHands(const GameState& table)
{
    PerPlayer<std::uint64_t> hands{};
    for (int p = 2; p <= 4; ++p)
        hands[p] = HeldCards(table.Hands[p]);
    return hands;
}

// The table with the computers holding `hands` instead, each card in a slot still holding one.
GameState WithHands(GameState table, const PerPlayer<std::uint64_t>& hands)
{
    for (int p = 2; p <= 4; ++p) {
        int card = 0;
        for (int& slot : table.Hands[p]) {
            if (slot == 0)
                continue;
            while (!(hands[p] >> ++card & 1)) {
            }
            slot = card;
        }
    }
    return table;
}

// Decisions of seat 1 from deals played with a rule of the test's, of every kind.
std::vector<SeatOneDecision> SomeDecisions(std::uint64_t firstSeed, int deals)
{
    Klasszikus classic;
    std::vector<SeatOneDecision> decisions;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + static_cast<std::uint64_t>(deals); ++seed) {
        const PlayedDeal played =
            PlayDeal(seed, static_cast<int>(seed % 4), classic, [&](int count, int n) { return (n * 5 + 3) % count; });
        for (SeatOneDecision& decision : ListSeatOneDecisions(played.Deal, classic).Decisions)
            decisions.push_back(std::move(decision));
    }
    return decisions;
}

// The real hands always fit what seat 1 saw; so does every world drawn; and a world in which
// a seat holds a card it passed on, or a computer would have priced the start otherwise
// than its button showed, does not.
TEST(FairWorlds, FitWhatSeatOneSaw)
{
    for (const SeatOneDecision& decision : SomeDecisions(500, 12)) {
        SCOPED_TRACE(testing::Message() << "step " << decision.Step);
        const SeatOneSight sight(decision.Table, true);
        const PerPlayer<std::uint64_t> real = HiddenHands(decision.Table);
        EXPECT_TRUE(sight.Fits(real));
        const FairWorlds worlds = DrawWorlds(sight, FewWorlds, 7);
        if (!worlds.Relaxed) {
            for (const PerPlayer<std::uint64_t>& hands : worlds.Hands) {
                EXPECT_TRUE(sight.Fits(hands));
                EXPECT_EQ(hands[2] | hands[3] | hands[4], sight.Known().Unseen);
                for (int p = 2; p <= 4; ++p)
                    EXPECT_EQ(std::popcount(hands[p]), decision.Table.CardsLeft[p]);
            }
        }
        for (int p = 2; p <= 4; ++p) {
            // A card that `p` is known not to hold, swapped in from the seat holding it.
            const int q = p == 4 ? 2 : p + 1;
            const std::uint64_t barred = sight.CannotHold(p) & real[q];
            if (barred == 0)
                continue;
            PerPlayer<std::uint64_t> swapped = real;
            const std::uint64_t in = std::uint64_t{1} << std::countr_zero(barred);
            const std::uint64_t out = std::uint64_t{1} << std::countr_zero(real[p]);
            swapped[p] = (real[p] & ~out) | in;
            swapped[q] = (real[q] & ~in) | out;
            EXPECT_FALSE(sight.Fits(swapped));
        }
    }
}

TEST(FairWorlds, HoldToThePricesTheButtonsShowed)
{
    int auctions = 0;
    for (const SeatOneDecision& decision : SomeDecisions(600, 8)) {
        if (!decision.InAuction() || decision.Table.Starter != 1)
            continue;
        ++auctions;
        const SeatOneSight sight(decision.Table, true);
        for (int p = 2; p <= 4; ++p)
            EXPECT_EQ(sight.PriceOf(p, HiddenHands(decision.Table)[p]), decision.Table.StartPrice[p]);
        for (const PerPlayer<std::uint64_t>& hands : DrawWorlds(sight, FewWorlds, 3).Hands)
            for (int p = 2; p <= 4; ++p)
                EXPECT_EQ(sight.PriceOf(p, hands[p]), decision.Table.StartPrice[p]);
        // With the stronger computers their prices tell nothing the classic rule could read:
        // any eight cards each fit.
        const SeatOneSight loose(decision.Table, false);
        PerPlayer<std::uint64_t> shuffled = HiddenHands(decision.Table);
        std::swap(shuffled[2], shuffled[3]);
        EXPECT_TRUE(loose.Fits(shuffled));
    }
    EXPECT_GT(auctions, 0);
}

// The fair values come from what seat 1 saw alone: the same table with the hidden cards dealt
// otherwise, in any way that fits what it saw, gives the very same values; and the same seed
// gives the same values again.
TEST(FairValues, DependOnlyOnWhatSeatOneSaw)
{
    const FairBudget budget{FewWorlds, 11};
    for (const SeatOneDecision& decision : SomeDecisions(700, 6)) {
        SCOPED_TRACE(testing::Message() << "step " << decision.Step);
        const FairOptionValues values = FairValues(decision.Table, decision.Options, true, budget);
        const SeatOneSight sight(decision.Table, true);
        const FairWorlds other = DrawWorlds(sight, 1, 99);
        ASSERT_FALSE(other.Hands.empty());
        for (const GameState& table : {decision.Table, WithHands(decision.Table, other.Hands.front())}) {
            const FairOptionValues again = FairValues(table, decision.Options, true, budget);
            ASSERT_EQ(again.Values.size(), values.Values.size());
            EXPECT_EQ(again.Best, values.Best);
            for (std::size_t i = 0; i < values.Values.size(); ++i) {
                EXPECT_EQ(again.Values[i].Mean, values.Values[i].Mean);
                EXPECT_EQ(again.Values[i].StandardError, values.Values[i].StandardError);
                EXPECT_EQ(again.LossError[i], values.LossError[i]);
            }
        }
    }
}

// Seat 1's points through the table itself after taking `option`, every seat then choosing
// by the classic card choice, seat 1 too.
int ClassicLineThroughTheTable(const SeatOneDecision& decision, const SeatOneOption& option, Klasszikus& classic)
{
    GameState state = decision.Table;
    Board board = decision.Buttons;
    state.Players.fill(&classic);
    HeadlessView view;
    PlayStep(state, board, view, *StepOf(option));
    while (board.TimerEnabled) {
        if (state.Turn == 1 && !state.GameOver) {
            state.TrialPiles = state.Piles;
            const CardChoice choice = classic.ChooseCard(state, view.Memo(), state.Hands[1]);
            PlayStep(state, board, view,
                     choice.Slot == 0 ? KeptStep{KeptStep::Kind::Pass} : KeptStep{KeptStep::Kind::Drop, choice.Pile, choice.Slot});
        } else {
            PlayStep(state, board, view, {KeptStep::Kind::Tick});
        }
    }
    return state.DealGains[1];
}

// Once what seat 1 saw leaves a single world, every card of the others known, each option's
// fair value is exactly what the table comes to when seat 1 takes it and everyone then plays
// the classic card choice; and with every world tried once no sampling error is left.
TEST(FairValues, ComeToTheTablesOwnOutcomeWhenOneWorldIsLeft)
{
    Klasszikus classic;
    int single = 0;
    for (const SeatOneDecision& decision : SomeDecisions(800, 30)) {
        if (decision.InAuction())
            continue;
        const FairOptionValues values = FairValues(decision.Table, decision.Options, true, {FewWorlds, 5});
        if (!values.Every)
            continue;
        for (std::size_t i = 0; i < values.Values.size(); ++i) {
            EXPECT_EQ(values.Values[i].StandardError, 0);
            EXPECT_EQ(values.LossError[i], 0);
        }
        if (values.Worlds != 1)
            continue;
        ++single;
        for (std::size_t i = 0; i < values.Values.size(); ++i)
            EXPECT_EQ(values.Values[i].Mean, ClassicLineThroughTheTable(decision, decision.Options[i], classic))
                << "step " << decision.Step << ", option " << i;
    }
    EXPECT_GT(single, 0);
}

} // namespace
} // namespace kebda
