#pragma once

#include "ai/Eros.h"
#include "ai/Klasszikus.h"
#include "game/Cards.h"
#include "game/ComputerMove.h"
#include "game/DealRecord.h"
#include "game/HeadlessView.h"
#include "game/KeptDealReplay.h"
#include "game/NewDeal.h"
#include "history/HistoryRow.h"

#include <memory>
#include <string>

// The computer players of a level, as the game makes them; none for an unknown level.
inline std::unique_ptr<kebda::ComputerPlayer> PlayersOf(const std::string& level)
{
    if (level == kebda::ClassicLevel)
        return std::make_unique<kebda::Klasszikus>();
    if (level == kebda::ErosLevel)
        return std::make_unique<kebda::Eros>();
    return nullptr;
}

// A whole deal played headless as the window plays it, seat 1 playing the computer logic's
// advice, kept as the history keeps it: the steps that changed the game, the settling tick
// among them.
inline kebda::HistoryRow PlayedDeal(std::uint64_t seed, int starterBefore, bool buy = false,
                                    const std::string& level = kebda::ClassicLevel)
{
    using kebda::KeptStep;
    const std::unique_ptr<kebda::ComputerPlayer> players = PlayersOf(level);
    kebda::GameState state;
    kebda::Board board;
    state.PilePos = {{122, 120}, {122, 223}, {122, 326}, {122, 428}};
    state.Players.fill(players.get());
    state.SavedScores = state.Scores = {100, 100, 100, 100};
    state.Starter = starterBefore;
    kebda::HeadlessView view;
    kebda::HistoryRow row;
    row.EndedAt = 1'700'000'000;
    row.Level = level;
    view.OnDealEnded = [&row](const kebda::DealFacts& facts) { row.Deal = facts; };
    kebda::CardRandom random(seed);
    kebda::NewGame(state, board, view, random);
    kebda::KeptDeal kept;
    kept.Seed = seed;
    kept.StarterBefore = starterBefore;
    kept.Level = level;

    const auto play = [&](const KeptStep& step) {
        const kebda::GameState before = state;
        const kebda::Board boardBefore = board;
        if (kebda::PlayKeptStep(state, board, view, step) && kebda::GameChanged(before, boardBefore, state, board))
            kept.Steps.push_back(step);
    };
    for (int guard = 0; !(state.GameOver && !board.TimerEnabled) && guard < 2000; ++guard) {
        if (state.Turn != 1 && state.Turn != 0) {
            play({KeptStep::Kind::Tick});
            continue;
        }
        // A start a computer holds is bought when `buy` says so and it is offered, else
        // declined; seat 1's own start is sold to the best bidder, if any.
        if (state.Turn == 0) {
            play({buy && board.Offer[1].Visible && board.Offer[1].Enabled ? KeptStep::Kind::Buy : KeptStep::Kind::Pass});
            continue;
        }
        if (state.StartCard == kebda::NoStartCard && state.Buyer > 0) {
            play({KeptStep::Kind::Pass});
            continue;
        }
        // The advice is asked of copies: it leaves its reasoning in the state.
        kebda::GameState asked = state;
        kebda::Board askedBoard = board;
        kebda::HeadlessView quiet;
        const int slot = kebda::SeatOneAdvice(asked, askedBoard, quiet);
        if (slot == 0) {
            play({KeptStep::Kind::Pass});
            continue;
        }
        const std::size_t keptBefore = kept.Steps.size();
        for (int pile = 1; pile <= 4 && kept.Steps.size() == keptBefore; ++pile) {
            kebda::GameState trial = state;
            kebda::Board trialBoard = board;
            kebda::HeadlessView unseen;
            kebda::PlayStep(trial, trialBoard, unseen, {KeptStep::Kind::Drop, pile, slot});
            if (trial.Hands[1][slot] == 0)
                play({KeptStep::Kind::Drop, pile, slot});
        }
    }
    row.Record = kebda::FormatDealRecord(kept);
    return row;
}
