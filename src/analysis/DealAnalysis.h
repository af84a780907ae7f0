#pragma once

#include "analysis/DecisionMarks.h"
#include "analysis/FairValues.h"
#include "analysis/SeatOneDecisions.h"

#include "game/Board.h"
#include "game/ComputerPlayer.h"
#include "game/GameState.h"
#include "game/KeptDeal.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace kebda {

struct OptionAnalysis {
    SeatOneOption Option;
    int AllCards = 0;      // seat 1's points with every card in sight and its best line after
    FairValue Fair;        // seat 1's mean points over the worlds it could not tell apart
    double LossError = 0;  // standard error of the fair difference to the best option
};

struct DecisionAnalysis {
    std::size_t Step = 0;  // index of the step of the deal's record that carried the choice out
    GameState Table;       // just before it, once the first Step steps were played
    Board Buttons;
    std::vector<OptionAnalysis> Options;
    int Taken = 0;
    int BestFair = 0;
    int BestAllCards = 0;
    double Loss = 0;       // fair: the best option's mean less the taken option's
    DecisionMark Mark = DecisionMark::None;
    int Worlds = 0;
    bool Relaxed = false;  // the worlds honour only the passes: nothing fitting all seat 1 saw was found

    bool InAuction() const;
};

// The expected result of the deal for seat 1 at a decision: of the line it played (the
// option taken) and of the best line (the best option), both fair.
struct ResultPoint {
    std::size_t Step = 0;
    double Played = 0;
    double Best = 0;
};

struct DealAnalysis {
    bool Replayed = false;        // every step of the record was allowed
    bool Stopped = false;         // asked to stop, it holds only the decisions valued before
    bool ClassicStandIn = false;  // the computers were the stronger ones: the classic players stood in for them
    std::vector<DecisionAnalysis> Decisions;
    double PointsLeft = 0;        // the losses of the marked decisions together
    int Mistakes = 0;
    int Blunders = 0;
    std::vector<ResultPoint> Series;
    int SeatOnePoints = 0;        // what the deal came to for seat 1 (DealGains[1], without the +100)
};

// Told before each decision is valued and once all are: how many are done of how many.
// Returning false stops the analysis there.
using AnalysisProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Replays the kept deal with `computers` at every seat, as the window does, and values every
// option of seat 1's decisions both ways. `classicComputers`: whether they are the classic
// players; if not, the classic players stand in for them in both values, and the fair worlds
// honour only what is certain (the cards down and the passes).
DealAnalysis AnalyseDeal(const KeptDeal& deal, ComputerPlayer& computers, bool classicComputers,
                         const FairBudget& budget = {}, const AnalysisProgress& progress = {});

} // namespace kebda
