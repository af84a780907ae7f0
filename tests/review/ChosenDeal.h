#pragma once

#include "../analysis/PlayedDeals.h"

#include "ai/Klasszikus.h"
#include "game/DealRecord.h"
#include "history/HistoryRow.h"

#include <cstdint>

// A deal of the history in which seat 1 chose among its options by `pick(count, n)` (the
// option taken at its n-th decision among `count`), the classic players at the other seats.
template <typename Pick>
kebda::HistoryRow ChosenDeal(std::uint64_t seed, int starterBefore, Pick pick)
{
    kebda::Klasszikus classic;
    const kebda::PlayedDeal played = kebda::PlayDeal(seed, starterBefore, classic, pick);
    kebda::HistoryRow row;
    row.EndedAt = 1'700'000'000;
    row.Level = kebda::ClassicLevel;
    row.Record = kebda::FormatDealRecord(played.Deal);

    // The deal's facts as the history keeps them, from the same table once more.
    kebda::GameState state;
    kebda::Board board;
    kebda::HeadlessView view;
    view.OnDealEnded = [&row](const kebda::DealFacts& facts) { row.Deal = facts; };
    state.Players.fill(&classic);
    state.DragIdle = true;
    state.Starter = starterBefore;
    kebda::CardRandom random(seed);
    kebda::NewGame(state, board, view, random);
    for (const kebda::KeptStep& step : played.Deal.Steps)
        kebda::PlayStep(state, board, view, step);
    return row;
}
