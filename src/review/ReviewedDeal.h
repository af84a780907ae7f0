#pragma once

#include "game/Board.h"
#include "game/ComputerPlayer.h"
#include "game/DealFacts.h"
#include "game/GameState.h"
#include "game/KeptDeal.h"
#include "history/HistoryRow.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace review {

// The table at one move of a deal played again: what a person would call a move, and how
// the table stood once it was over.
struct ReviewPoint {
    int Steps = 0;  // the deal's kept steps played to come here
    QString Move;   // in the table's short words; the first point tells the deal and its auction
    kebda::GameState State;
    kebda::Board Board;
};

// Why a deal cannot be played again.
enum class ReviewProblem {
    None,
    NoRecord,      // a row written before deals were recorded, or a deal too short to keep
    Unreadable,    // the record is not one this program writes
    UnknownLevel,  // the computer players it names are not known here
    NotPlayable,   // a step the table did not allow: the record does not fit these rules
};

// The computer players of a level as the history names it; none for a level not known.
using PlayerMaker = std::function<std::unique_ptr<kebda::ComputerPlayer>(const std::string& level)>;

// A deal of the history played again from its record, kept move by move. Steps that change
// nothing a person sees (a pause before a computer's turn, a card the piles refused) belong
// to the move before them.
class ReviewedDeal {
public:
    ReviewedDeal(const kebda::HistoryRow& row, const PlayerMaker& makePlayers);
    ReviewedDeal(const ReviewedDeal&) = delete;
    ReviewedDeal& operator=(const ReviewedDeal&) = delete;

    ReviewProblem Problem() const { return problem_; }
    const kebda::HistoryRow& Row() const { return row_; }
    // The deal as its record keeps it; empty steps when it has none.
    const kebda::KeptDeal& Deal() const { return deal_; }
    // The dealt table first, then one point per move; empty when the deal cannot be played.
    const std::vector<ReviewPoint>& Points() const { return points_; }
    // How the deal ended when it was settled in the replay.
    const std::optional<kebda::DealFacts>& Settled() const { return settled_; }
    // The deal as far as a point: its steps up to there, to be played on from that point.
    kebda::KeptDeal UpTo(int point) const;
    // Who decides for every seat in the points' states; alive as long as the deal is.
    kebda::ComputerPlayer* Players() const { return players_.get(); }

private:
    void Play();

    kebda::HistoryRow row_;
    kebda::KeptDeal deal_;
    ReviewProblem problem_ = ReviewProblem::None;
    std::unique_ptr<kebda::ComputerPlayer> players_;
    std::vector<ReviewPoint> points_;
    std::optional<kebda::DealFacts> settled_;
};

// The scores before a deal, from those the history kept after it.
kebda::PerPlayer<int> ScoresBefore(const kebda::DealFacts& deal);

// What one step did, as a move in the table's short words; empty when it was no move a
// person would name.
QString MoveOf(const kebda::GameState& before, const kebda::GameState& after, const kebda::Board& boardAfter,
               const kebda::KeptStep& step, const std::optional<kebda::DealFacts>& ended);

} // namespace review
