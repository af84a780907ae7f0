#include "ClassicTable.h"
#include "QuietView.h"
#include "game/Auction.h"
#include "game/ComputerMove.h"
#include "game/DealRecord.h"
#include "game/KeptDealReplay.h"
#include "game/NewDeal.h"
#include "game/Piles.h"
#include "game/TurnEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace kebda {
namespace {

// A table as the window keeps it: every step that changed the game, played through the same
// calls a kept deal is played again with.
struct Table {
    GameState state = test::ClassicTable();
    Board board;
    test::QuietView view;
    KeptDeal deal;

    // Dealt at once, or left for a replay to deal.
    Table(std::uint64_t seed, int starterBefore, bool dealt = true)
    {
        state.SavedScores = state.Scores = {100, 100, 100, 100};
        deal = {"/scores/Kebda.txt", state.SavedScores, seed, starterBefore, "klasszikus", {}};
        state.Starter = starterBefore;
        CardRandom random(seed);
        if (dealt)
            NewGame(state, board, view, random);
    }

    bool Play(const KeptStep& step)
    {
        const GameState before = state;
        const Board boardBefore = board;
        const bool allowed = PlayKeptStep(state, board, view, step);
        if (GameChanged(before, boardBefore, state, board))
            deal.Steps.push_back(step);
        return allowed;
    }

    // Seat 1 declines a computer's start or keeps its own, puts down the card the game would
    // hint, or passes; otherwise the clock ticks.
    KeptStep NextStep()
    {
        if (state.Turn == 0)
            return {KeptStep::Kind::Pass};
        if (state.Turn == 1 && !state.GameOver) {
            GameState probe = state;
            Board probeBoard = board;
            const int slot = SeatOneAdvice(probe, probeBoard, view);
            if (slot == 0)
                return {KeptStep::Kind::Pass};
            for (int pile = 1; pile <= 4; ++pile)
                if (PileTakes(state, board, pile, slot))
                    return {KeptStep::Kind::Drop, pile, slot};
        }
        return {KeptStep::Kind::Tick};
    }

    // Plays on until `stop` holds or the deal is settled.
    void PlayUntil(const std::function<bool(const GameState&)>& stop = [](const GameState&) { return false; })
    {
        for (int step = 0; step < 2000 && board.TimerEnabled && !stop(state); ++step)
            ASSERT_TRUE(Play(NextStep()));
    }
};

bool Replays(const KeptDeal& deal)
{
    Table again(deal.Seed, deal.StarterBefore, false);
    return ReplayKeptDeal(again.state, again.board, again.view, deal);
}

// Dealt again and played through the steps that changed it, a deal ends exactly as it was
// played, and no deal comes near the bound a kept file may hold.
TEST(KeptSteps, TheStepsThatChangedADealPlayItAgainExactly)
{
    std::size_t most = 0;
    std::size_t recordBytes = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        Table played(seed, static_cast<int>(seed % 4));
        played.PlayUntil();
        ASSERT_FALSE(played.board.TimerEnabled) << "seed " << seed;
        most = std::max(most, played.deal.Steps.size());

        const std::optional<KeptDeal> recorded = ParseDealRecord(FormatDealRecord(played.deal));
        ASSERT_TRUE(recorded) << FormatDealRecord(played.deal);
        EXPECT_EQ(recorded->Steps, played.deal.Steps);
        EXPECT_EQ(std::tuple(recorded->Seed, recorded->StarterBefore, recorded->Level),
                  std::tuple(played.deal.Seed, played.deal.StarterBefore, played.deal.Level));
        recordBytes += FormatDealRecord(played.deal).size();

        Table again(seed, static_cast<int>(seed % 4), false);
        ASSERT_TRUE(ReplayKeptDeal(again.state, again.board, again.view, played.deal)) << "seed " << seed;
        EXPECT_FALSE(GameChanged(played.state, played.board, again.state, again.board)) << "seed " << seed;
        EXPECT_EQ(again.view.ended, played.view.ended);
    }
    EXPECT_LT(most * 4, KeptDeal::MaxSteps);
    // What the history keeps for a deal, on average.
    EXPECT_LT(recordBytes / 400, 100u);
}

TEST(KeptSteps, TextThatIsNoDealRecordIsNone)
{
    for (const char* text : {"", "7", "7 0", "x 0 klasszikus T", "7 5 klasszikus T", "7 0 klasszikus Q",
                             "7 0 klasszikus D51", "7 0 klasszikus D1", "7 0 klasszikus S1", "7 0 klasszikus T1",
                             "7 0 klasszikus T99999", "7 0 klasszikus T-2"})
        EXPECT_FALSE(ParseDealRecord(text)) << text;
    EXPECT_TRUE(ParseDealRecord("7 0 klasszikus"));
    EXPECT_EQ(ParseDealRecord("7 0 klasszikus T3PD27S4B")->Steps,
              (std::vector<KeptStep>{{KeptStep::Kind::Tick}, {KeptStep::Kind::Tick}, {KeptStep::Kind::Tick},
                                     {KeptStep::Kind::Pass}, {KeptStep::Kind::Drop, 2, 7}, {KeptStep::Kind::Sell, 4},
                                     {KeptStep::Kind::Buy}}));
}

// Each of these, done to a real deal, is something the rules forbid: the core refuses it
// even when it is called directly, and a kept deal that holds it does not play again.
TEST(KeptSteps, WhatTheRulesForbidIsRefusedAndAKeptDealHoldingItIsNotPlayed)
{
    const auto buyTwice = [](Table& t) {
        t.PlayUntil([](const GameState& s) { return s.Turn == 0; });
        EXPECT_GT(t.state.StartPrice[1], 0);
        EXPECT_TRUE(t.Play({KeptStep::Kind::Buy}));
        return std::function<void()>([&t] { SL1Click(t.state, t.board); });
    };
    const struct {
        const char* what;
        int starterBefore;  // 0: seat 1 holds the start, 1: the seat on its right
        std::function<std::function<void()>(Table&)> reach;  // plays up to the moment, gives the forbidden act
        std::vector<KeptStep> forbidden;                     // the same act as kept steps
    } cases[] = {
        {"the start bought twice", 1, buyTwice, {{KeptStep::Kind::Buy}, {KeptStep::Kind::Buy}}},
        {"the start sold after the first card", 0,
         [](Table& t) {
             t.state.StartPrice[3] = 5;
             t.PlayUntil([](const GameState& s) { return s.StartCard != NoStartCard && s.Turn == 1; });
             return std::function<void()>([&t] { Sell(t.state, t.board, 3); });
         },
         {{KeptStep::Kind::Sell, 3}, {KeptStep::Kind::Sell, 3}, {KeptStep::Kind::Sell, 4}}},
        {"a start sold that seat 1 never held", 1,
         [](Table& t) {
             t.state.StartPrice[3] = 5;
             return std::function<void()>([&t] { Sell(t.state, t.board, 3); });
         },
         {{KeptStep::Kind::Sell, 3}}},
        {"a tick after the settlement", 0,
         [](Table& t) {
             t.PlayUntil();
             return std::function<void()>([&t] { GoTimerOn(t.state, t.board, t.view); });
         },
         {{KeptStep::Kind::Tick}, {KeptStep::Kind::Tick}, {KeptStep::Kind::Tick}}},
        {"a card dropped from an emptied slot", 0,
         [](Table& t) {
             t.PlayUntil([](const GameState& s) { return s.CardsLeft[1] < 8 && s.Turn == 1; });
             return std::function<void()>([&t] {
                 for (int slot = 1; slot <= 8; ++slot)
                     if (t.state.Hands[1][slot] == 0)
                         for (int pile = 1; pile <= 4; ++pile)
                             PutDown(t.state, t.board, t.view, pile, slot);
             });
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Table t(3, c.starterBefore);
        const std::function<void()> act = c.reach(t);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        const GameState before = t.state;
        const Board boardBefore = t.board;
        act();
        EXPECT_FALSE(GameChanged(before, boardBefore, t.state, t.board));

        KeptDeal edited = t.deal;
        ASSERT_TRUE(Replays(edited));
        std::vector<KeptStep> forbidden = c.forbidden;
        if (forbidden.empty())  // the emptied slot: dropped on every pile
            for (int slot = 1; slot <= 8; ++slot)
                if (t.state.Hands[1][slot] == 0)
                    forbidden.push_back({KeptStep::Kind::Drop, 1, slot});
        edited.Steps.insert(edited.Steps.end(), forbidden.begin(), forbidden.end());
        EXPECT_FALSE(Replays(edited));
    }
}

} // namespace
} // namespace kebda
