/*
 * Replays a kept deal step by step and records each point where seat 1 chose, with the options the
 * table offered and which one it took. AuctionOptions and CardOptions list the choices a state
 * offers. AnswersAuction and TakesTurn compare the state before and after a step to tell whether
 * the step was seat 1's, and TakenAuction and TakenCard match it back to an option. The auction
 * answer's index is known only from the deal's facts, so it is filled in after the whole replay.
 * StepOf goes the other way, from an option to its step.
 */
#include "analysis/SeatOneDecisions.h"

#include "game/Cards.h"
#include "game/HeadlessView.h"
#include "game/KeptDealReplay.h"
#include "game/NewDeal.h"
#include "game/Piles.h"

namespace kebda {

namespace {

using Kind = SeatOneOption::Kind;

// Seat 1 answers the auction with this step: it holds the start and sells, passes it on or
// opens; or it answers a computer's start by buying or declining.
bool AnswersAuction(const GameState& before, const GameState& after, const KeptStep& step)
{
    // Once a start card lies on the table, the auction is over.
    if (before.StartCard != NoStartCard)
        return false;
    // Seat 1 holds the start: its answer is a step at its own turn after which the turn moves on,
    // a start card appears, or it passes.
    if (before.Starter == 1)
        return before.Turn == 1 && (after.Turn != 1 || after.StartCard != NoStartCard || step.What == KeptStep::Kind::Pass);
    // A computer holds the start: Turn 0 is the table waiting on seat 1's answer, as
    // AuctionOptions also treats it, so leaving 0 or buying is the answer.
    return after.Deal.Auction == AuctionOutcome::Bought || (before.Turn == 0 && after.Turn != 0);
}

// Seat 1 took its turn in play with this step: a card put down or a pass let through.
bool TakesTurn(const GameState& before, const GameState& after)
{
    // Needing a start card before or after keeps auction steps out, while the first card seat 1
    // opens with still counts.
    return before.Turn == 1 && !before.GameOver && after.Turn != 1 &&
           (before.StartCard != NoStartCard || after.StartCard != NoStartCard);
}

int TakenAuction(const std::vector<SeatOneOption>& options, const DealFacts& deal)
{
    for (std::size_t i = 0; i < options.size(); ++i) {
        const SeatOneOption& option = options[i];
        // A sale also needs the buyer's seat to match, since there is one Sell option per bidding
        // computer.
        const bool taken = (deal.Auction == AuctionOutcome::Kept && option.What == Kind::Keep) ||
                           (deal.Auction == AuctionOutcome::Declined && option.What == Kind::Decline) ||
                           (deal.Auction == AuctionOutcome::Bought && option.What == Kind::Buy) ||
                           (deal.Auction == AuctionOutcome::Sold && option.What == Kind::Sell &&
                            option.Seat == deal.OtherSeat);
        if (taken)
            return static_cast<int>(i);
    }
    // Returns 0, the first option, also when nothing matches.
    return 0;
}

int TakenCard(const std::vector<SeatOneOption>& options, const KeptStep& step)
{
    for (std::size_t i = 0; i < options.size(); ++i) {
        const SeatOneOption& option = options[i];
        // A Drop step carries the pile in `a` and the slot in `b`, as StepOf builds it; any other
        // step matches the Pass option.
        if (step.What == KeptStep::Kind::Drop ? option.What == Kind::Card && option.Pile == step.a && option.Slot == step.b
                                              : option.What == Kind::Pass)
            return static_cast<int>(i);
    }
    return 0;
}

} // namespace

std::vector<SeatOneOption> AuctionOptions(const GameState& state)
{
    std::vector<SeatOneOption> options;
    if (state.StartCard != NoStartCard || state.GameOver)
        return options;
    if (state.Starter == 1) {
        if (state.Turn != 1)
            return options;
        // Keep always comes first; a seat is offered a sale only if its price is above 0.
        options.push_back({Kind::Keep});
        for (int seat = 2; seat <= 4; ++seat)
            if (state.StartPrice[seat] > 0)
                options.push_back({Kind::Sell, seat, state.StartPrice[seat]});
        return options;
    }
    if (state.Turn != 0)
        return options;
    // Decline comes first; Buy names the starter as seller at seat 1's own price, StartPrice[1].
    options.push_back({Kind::Decline, state.Starter});
    if (state.StartPrice[1] > 0)
        options.push_back({Kind::Buy, state.Starter, state.StartPrice[1]});
    return options;
}

std::vector<SeatOneOption> CardOptions(const GameState& state, const Board& board)
{
    std::vector<SeatOneOption> options;
    if (state.Turn != 1 || state.GameOver)
        return options;
    // Slots outside, piles inside: options run by slot, then pile, and a card two piles take
    // appears twice.
    for (int slot = 1; slot <= 8; ++slot)
        for (int pile = 1; pile <= 4; ++pile)
            if (PileTakes(state, board, pile, slot))
                options.push_back({Kind::Card, 0, 0, state.Hands[1][slot], slot, pile});
    // Pass is offered only once a start card exists; before the opening card an empty list offers
    // nothing.
    if (options.empty() && state.StartCard != NoStartCard)
        options.push_back({Kind::Pass});
    return options;
}

std::vector<SeatOneOption> OptionsNow(const GameState& state, const Board& board)
{
    std::vector<SeatOneOption> options = AuctionOptions(state);
    return options.empty() ? CardOptions(state, board) : options;
}

std::optional<KeptStep> StepOf(const SeatOneOption& option)
{
    switch (option.What) {
    case Kind::Keep: return std::nullopt;
    case Kind::Sell: return KeptStep{KeptStep::Kind::Sell, option.Seat};
    case Kind::Buy: return KeptStep{KeptStep::Kind::Buy};
    case Kind::Card: return KeptStep{KeptStep::Kind::Drop, option.Pile, option.Slot};
    case Kind::Decline:
    case Kind::Pass: return KeptStep{KeptStep::Kind::Pass};
    }
    // Reached by no kind listed above.
    return std::nullopt;
}

DealDecisions ListSeatOneDecisions(const KeptDeal& deal, ComputerPlayer& computers)
{
    DealDecisions listed;
    GameState state;
    Board board;
    HeadlessView view;
    // Every seat, seat 1 included, gets the computers, and the same starter and seed rebuild the
    // same cards, so the kept steps replay as they were played.
    state.Players.fill(&computers);
    state.DragIdle = true;
    state.Starter = deal.StarterBefore;
    CardRandom random(deal.Seed);
    NewGame(state, board, view, random);

    int auction = -1;  // the auction's decision, whose answer shows once the start is settled
    for (std::size_t i = 0; i < deal.Steps.size(); ++i) {
        const KeptStep& step = deal.Steps[i];
        // A step the table refuses ends the listing, leaving Replayed false.
        if (!StepAllowed(state, board, step))
            return listed;
        GameState before = state;
        const Board buttons = board;
        PlayStep(state, board, view, step);
        // The copy kept in a decision holds no pointer to the computers.
        before.Players = {};

        // Only the first auction answer is recorded. When seat 1 holds the start and its step puts
        // down the first card, this and the turn test below both hold, so one step yields two
        // decisions.
        if (auction < 0 && AnswersAuction(before, state, step)) {
            std::vector<SeatOneOption> options = AuctionOptions(before);
            if (!options.empty()) {
                auction = static_cast<int>(listed.Decisions.size());
                // Taken is a placeholder until the deal's outcome is known below.
                listed.Decisions.push_back({i, before, buttons, std::move(options), 0});
            }
        }
        if (TakesTurn(before, state)) {
            std::vector<SeatOneOption> options = CardOptions(before, buttons);
            const int taken = TakenCard(options, step);
            listed.Decisions.push_back({i, std::move(before), buttons, std::move(options), taken});
        }
    }
    if (auction >= 0) {
        SeatOneDecision& decision = listed.Decisions[static_cast<std::size_t>(auction)];
        // Read from the final state, where the deal's facts tell how the auction ended.
        decision.Taken = TakenAuction(decision.Options, state.Deal);
    }
    listed.Replayed = true;
    listed.SeatOnePoints = state.DealGains[1];
    return listed;
}

} // namespace kebda
