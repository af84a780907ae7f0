#pragma once

#include "MoveWatcher.h"
#include "RuleModel.h"

#include "game/Board.h"
#include "game/GameState.h"

#include <optional>
#include <string>

namespace kebda::sim {

// Watches a deal move by move and stops it at the first broken rule: every card in exactly
// one place, every placement legal, pile records true to the cards on them, a seat passing
// only when no card of its hand fits any pile, points only moved outside the settlement,
// the settlement paying what the rules say, and the deal over within 32 rounds. It keeps
// its own account of each pile's cards, built from the cards it sees go down, and judges
// them by its own copy of the rules, not by the game's code.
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
        PerPlayer<int> scores;
        PerPlayer<int> gains;
        int turn = 0;
        int startCard = 0;
        bool timerOn = false;
    };

    std::optional<std::string> CheckCardDown(bool bySeatOne, const GameState& state);
    std::optional<std::string> CheckPass(const Move& move, const GameState& state) const;
    std::optional<std::string> CheckTable(const GameState& state, const Board& board) const;
    std::optional<std::string> CheckPoints(const GameState& state, const Board& board) const;
    std::optional<std::string> CheckSettlement(const GameState& state) const;
    std::optional<std::string> CountTurns(bool tick, const GameState& state);
    void Remember(const GameState& state, const Board& board);

    Seen seen_;
    rules::Table table_;
    PerPlayer<bool> lastCardOpened_{};  // whether the seat's latest card went on an empty pile
    PerPlayer<int> turns_{};
    int stepNumber_ = 0;
    std::optional<Fault> fault_;
};

} // namespace kebda::sim
