#pragma once

#include "game/Board.h"
#include "game/ComputerPlayer.h"
#include "game/GameState.h"
#include "game/KeptDeal.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace kebda {

// One thing seat 1 could do at a decision, as the table offers it.
struct SeatOneOption {
    enum class Kind {
        Keep,     // seat 1 holds the start and opens the deal itself
        Sell,     // seat 1 sells its start to `Seat` at `Price` (an offer button, or PASS to the best bidder)
        Buy,      // seat 1 buys the start from the computer holding it at `Price` (SL1)
        Decline,  // seat 1 lets the computer holding the start open (PASS)
        Card,     // seat 1 puts `Card` from hand slot `Slot` on pile `Pile`
        Pass,     // seat 1 passes in play: no card fits
    };
    Kind What = Kind::Card;
    int Seat = 0;
    int Price = 0;
    int Card = 0;
    int Slot = 0;
    int Pile = 0;
    bool operator==(const SeatOneOption&) const = default;
};

// A moment where seat 1 chose: the table as it stood, what it could do, and what it did.
struct SeatOneDecision {
    std::size_t Step = 0;  // index in the deal's steps of the step that carried the choice out
    GameState Table;       // just before that step; its Players are left empty
    Board Buttons;
    std::vector<SeatOneOption> Options;
    int Taken = 0;  // index into Options

    bool InAuction() const { return Options.front().What != SeatOneOption::Kind::Card &&
                                    Options.front().What != SeatOneOption::Kind::Pass; }
};

// What seat 1 may do at the table now. In the auction (seat 1 holds the start, or answers a
// computer's start): keep or sell to each computer bidding above 0; decline or buy when the
// asking price is above 0. In its turn: every card of the hand on every pile that takes it,
// or a pass when no card fits. Empty when the table does not wait for seat 1.
std::vector<SeatOneOption> AuctionOptions(const GameState& state);
std::vector<SeatOneOption> CardOptions(const GameState& state, const Board& board);
// The auction's options while it waits for seat 1, else the card options.
std::vector<SeatOneOption> OptionsNow(const GameState& state, const Board& board);

// The step that carries `option` out at the table; none for Keep, which the first card shows.
std::optional<KeptStep> StepOf(const SeatOneOption& option);

struct DealDecisions {
    bool Replayed = false;  // every step of the deal was allowed; false: the list stops where it broke
    int SeatOnePoints = 0;  // DealGains[1] after the last step
    std::vector<SeatOneDecision> Decisions;
};

// Plays the kept deal again with `computers` deciding for every seat (as the window does) and
// lists seat 1's decisions in order: its answer in the auction, then every turn it took in
// play, the deal's first card included when seat 1 opened.
DealDecisions ListSeatOneDecisions(const KeptDeal& deal, ComputerPlayer& computers);

} // namespace kebda
