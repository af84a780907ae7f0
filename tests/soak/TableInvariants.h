#pragma once

#include "DealChecker.h"

#include "game/GameState.h"

#include <filesystem>
#include <optional>
#include <string>

class TForm1;

// What must hold between any two events of the window, whatever a person did: the deal's
// rules (each card in one place, legal placements, true pile records, points only moved),
// the window's own flags and controls, the points of the deal, and the score file.
class TableInvariants {
public:
    explicit TableInvariants(std::filesystem::path scoreFile) : scoreFile_(std::move(scoreFile)) {}

    // After each event: `newDeal` when the event started a deal, `tick` when it was a tick of
    // the turn timer. The first broken rule, if any.
    std::optional<std::string> Check(const TForm1& form, bool newDeal, bool tick);

private:
    // A settled deal stays as it was, but for the reveal of the computers' cards.
    struct Settled {
        kebda::HandRows hands;
        kebda::HandRow humanPlayed;
        kebda::PileRecords piles;
        kebda::PerPlayer<int> scores;
        kebda::PerPlayer<int> gains;
        int startCard = 0;
    };

    std::optional<std::string> CheckHint(const TForm1& form);
    std::optional<std::string> CheckDeal(const TForm1& form, bool newDeal, bool tick);
    kebda::sim::Move SeatOnesMove(const kebda::GameState& s, bool tick);
    std::optional<std::string> CheckPoints(const TForm1& form) const;
    std::optional<std::string> CheckScoreFile(const TForm1& form) const;

    std::filesystem::path scoreFile_;
    kebda::sim::DealChecker rules_;
    kebda::PerPlayer<int> savedAtDealStart_{};
    std::optional<Settled> settled_;
    kebda::AuctionOutcome auctionBefore_ = kebda::AuctionOutcome::Kept;
    int turnBefore_ = 0;
    int cardsBefore_ = 0;  // seat 1's
    bool hintShownBefore_ = false;
    bool dragIdleBefore_ = false;
};
