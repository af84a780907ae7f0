#pragma once

#include "MoveWatcher.h"
#include "RuleModel.h"

#include "game/Board.h"
#include "game/GameState.h"

#include <optional>
#include <string>

namespace kebda::sim {

// Watches a deal move by move and stops it at the first broken rule: every card in exactly
// one place, every placement legal and every refused drop one that does not fit, a computer
// opening with its auction choice on the pile of its suit, pile records true to the cards on
// them, a seat passing only when no card of its hand fits any pile (and seat 1's pass taken
// when none does), points moved only by the start's one sale (buyer to seller, at the
// auction's price, before the first card) and by the settlement as the rules pay it, the
// deal opened by whoever holds the start, the seats moving in turn round the table with Turn
// naming the next one, and the deal over within 32 rounds. It keeps its own account of the auction and of each pile's cards, built from what
// it sees happen, and judges them by its own copy of the rules, not by the game's code.
class DealChecker : public MoveWatcher {
public:
    static constexpr int MaxRounds = 32;

    struct Fault {
        int step = 0;         // the tick or seat-1 action, counted from 1; 0: right after the deal
        std::string stepText; // what that step was
        std::string what;
    };

    bool DealStarted(const GameState& state, const Board& board) override;
    bool AfterMove(const Move& move, const GameState& state, const Board& board) override;

    // The first fault of the current deal, if any.
    const std::optional<Fault>& Found() const { return fault_; }

private:
    // What the previous move left, to compare with.
    struct Seen {
        HandRows hands;
        HandRows played;
        PileRecords piles;
        int turn = 0;
        int startCard = 0;
        bool timerOn = false;
    };

    void FollowAuction(const Move& move);
    std::optional<std::string> CheckDrop(const Move& move, const GameState& state) const;
    std::optional<std::string> CheckCardDown(const Move& move, const GameState& state);
    std::optional<std::string> CheckOpening(int seat, int card, int pile, const GameState& state) const;
    std::optional<std::string> CheckPass(const Move& move, const GameState& state) const;
    std::optional<std::string> CheckTable(const GameState& state, const Board& board) const;
    std::string Misplaced(const GameState& state) const;
    std::optional<std::string> CheckPoints(const GameState& state, const Board& board) const;
    std::optional<std::string> CheckSettlement(const GameState& state) const;
    int Mover(const Move& move, const GameState& state) const;
    std::optional<std::string> CheckTurn(const Move& move, const GameState& state);
    std::optional<std::string> CheckTurnNamed(bool tick, const GameState& state) const;
    void Remember(const GameState& state, const Board& board);

    Seen seen_;
    rules::Table table_;
    rules::Auction auction_;
    rules::TurnOrder order_;
    std::optional<rules::Sale> sale_;
    PerPlayer<int> scores_{};  // the scores and deal gains as the rules have them before the settlement
    PerPlayer<int> gains_{};
    PerPlayer<bool> lastCardOpened_{};  // whether the seat's latest card went on an empty pile
    PerPlayer<int> turns_{};
    int stepNumber_ = 0;
    std::optional<Fault> fault_;
};

} // namespace kebda::sim
