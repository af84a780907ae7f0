/*
 * Picks, at random, an auction button press for seat 1 that the rules say changes nothing, and
 * plays it. A candidate must pass StepAllowed for the current window state. Before any trade, a
 * trial on a fresh rules::Auction, built from the starter and the start price, must also show that
 * the press would make no sale. The chosen step goes through PlayStep and comes back as the Move
 * the checker expects.
 */
#include "AuctionButtons.h"

#include "RuleModel.h"

#include "game/KeptDealReplay.h"

#include <array>

namespace kebda::sim {

namespace {

// What seat 1's press would do by the rules, asked of an auction no one has answered yet.
using Ask = std::optional<rules::Sale> (*)(rules::Auction&, int);

bool Trades(const GameState& state, Ask ask, int seat)
{
    // A fresh auction on every call, so the trial never touches the deal's own state.
    rules::Auction auction(state.Starter, state.StartPrice);
    return ask(auction, seat).has_value();
}

bool Traded(const GameState& state)
{
    return state.Deal.Auction == AuctionOutcome::Bought || state.Deal.Auction == AuctionOutcome::Sold;
}

} // namespace

Move AuctionPass(const GameState& state)
{
    return {state.Starter == 1 ? Move::Kind::Sell : Move::Kind::Decline};
}

std::optional<Move> PressIdleAuctionButton(GameState& state, Board& board, TableView& view, std::uint64_t random)
{
    // Only before the first card goes down, and while the game runs.
    if (state.StartCard != NoStartCard || state.GameOver)
        return std::nullopt;
    const bool traded = Traded(state);
    const Ask buys = [](rules::Auction& a, int) { return a.SeatOneBuys(); };
    const Ask sells = [](rules::Auction& a, int buyer) { return a.SeatOneSellsTo(buyer); };
    const Ask passes = [](rules::Auction& a, int) { return a.SeatOnePasses(); };

    // At most five candidates: buy, a sale to each of seats 2 to 4, and PASS.
    std::array<KeptStep, 5> idle;
    std::size_t count = 0;
    const auto offer = [&](const KeptStep& step, Ask ask, int seat) {
        // Once the start has been bought or sold, any allowed press counts as idle.
        if (StepAllowed(state, board, step) && (traded || !Trades(state, ask, seat)))
            idle[count++] = step;
    };
    offer({KeptStep::Kind::Buy}, buys, 1);
    for (int buyer = 2; buyer <= 4; ++buyer)
        offer({KeptStep::Kind::Sell, buyer}, sells, buyer);
    // At Turn 0 PASS is seat 1's answer to a computer's start, which always changes the turn.
    if (state.Turn != 0)
        offer({KeptStep::Kind::Pass}, passes, 1);
    if (count == 0)
        return std::nullopt;

    const KeptStep step = idle[random % count];
    // A sale names its buyer in the Move's fifth field; PASS is named as AuctionPass reads it.
    const Move move = step.What == KeptStep::Kind::Buy    ? Move{Move::Kind::Buy}
                      : step.What == KeptStep::Kind::Sell ? Move{Move::Kind::Sell, 0, 0, 0, step.a}
                                                          : AuctionPass(state);
    PlayStep(state, board, view, step);
    return move;
}

} // namespace kebda::sim
