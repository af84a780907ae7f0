/*
 * Plays one of seat 1's decisions by the fair analysis. The options open now are ranked by
 * FairValues, the best one is applied with PlayStep, and the matching Move is returned. A choice
 * to keep the start is followed at once by a second ranking over the card options, so one call
 * both keeps the start and puts the opening card down.
 */
#include "SeatOneAnalysis.h"

#include "analysis/SeatOneDecisions.h"
#include "game/KeptDealReplay.h"

namespace kebda::sim {

namespace {

SeatOneOption BestFair(const GameState& state, const std::vector<SeatOneOption>& options, bool classicComputers,
                       const FairBudget& budget)
{
    // A single option is returned as it is, without running FairValues.
    if (options.size() == 1)
        return options.front();
    return options[static_cast<std::size_t>(FairValues(state, options, classicComputers, budget).Best)];
}

Move MoveOf(const SeatOneOption& option)
{
    using Kind = SeatOneOption::Kind;
    switch (option.What) {
    case Kind::Sell: return {Move::Kind::Sell, 0, 0, 0, option.Seat};
    case Kind::Buy: return {Move::Kind::Buy};
    case Kind::Decline: return {Move::Kind::Decline};
    case Kind::Card: return {Move::Kind::Place, option.Slot, option.Pile};
    case Kind::Keep:
    case Kind::Pass: break;
    }
    // Keep and Pass both end up as a Pass move.
    return {Move::Kind::Pass};
}

} // namespace

Move PlaySeatOneByAnalysis(GameState& state, Board& board, TableView& view, bool classicComputers,
                           const FairBudget& budget)
{
    SeatOneOption option = BestFair(state, OptionsNow(state, board), classicComputers, budget);
    if (option.What == SeatOneOption::Kind::Keep)
        option = BestFair(state, CardOptions(state, board), classicComputers, budget);
    PlayStep(state, board, view, *StepOf(option));
    return MoveOf(option);
}

} // namespace kebda::sim
