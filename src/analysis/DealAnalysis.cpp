/*
 * Values every seat-1 decision of a kept deal in two ways: the all-cards search, and the mean over
 * fair worlds. The decision is then marked by its fair loss alone. AnalyseDeal lists the decisions
 * by replaying the deal and shares one AllCardsSearch among them, so positions searched for one
 * decision are reused by later ones. It sums the marked losses and counts mistakes and blunders,
 * and it records, per decision, the fair mean of the option taken beside the best one.
 */
#include "analysis/DealAnalysis.h"

#include "analysis/AllCardsSearch.h"

namespace kebda {

bool DecisionAnalysis::InAuction() const
{
    // Reads only the first option, so Options must not be empty. Card or Pass options mean play
    // has begun; any other kind is an auction choice.
    const SeatOneOption::Kind what = Options.front().Option.What;
    return what != SeatOneOption::Kind::Card && what != SeatOneOption::Kind::Pass;
}

namespace {

// One decision valued both ways; `search` is shared by the decisions of one deal. The
// decision's table and buttons move into the result.
DecisionAnalysis AnalyseDecision(SeatOneDecision decision, AllCardsSearch& search, bool classicComputers,
                                 const FairBudget& budget)
{
    // Both valuations keep the order of decision.Options, so index i means the same option in
    // allCards, fair.Values and fair.LossError.
    const std::vector<int> allCards = search.Values(decision);
    const FairOptionValues fair = FairValues(decision.Table, decision.Options, classicComputers, budget);

    DecisionAnalysis analysed;
    analysed.Step = decision.Step;
    analysed.Taken = decision.Taken;
    analysed.BestFair = fair.Best;
    analysed.Worlds = fair.Worlds;
    analysed.Relaxed = fair.Relaxed;
    for (std::size_t i = 0; i < decision.Options.size(); ++i) {
        analysed.Options.push_back({decision.Options[i], allCards[i], fair.Values[i], fair.LossError[i]});
        // BestAllCards starts at 0 and moves only on a strictly higher value, so the first among
        // equals wins.
        if (allCards[i] > allCards[static_cast<std::size_t>(analysed.BestAllCards)])
            analysed.BestAllCards = static_cast<int>(i);
    }
    const OptionAnalysis& taken = analysed.Options[static_cast<std::size_t>(decision.Taken)];
    // Loss is never negative, since fair.Best has the highest mean. For example, best 5.0 and
    // taken 2.5 with error 0.5 give loss 2.5. That is at least 1 and above 2×0.5, but below 3, so
    // it is a Mistake.
    analysed.Loss = fair.Values[static_cast<std::size_t>(fair.Best)].Mean - taken.Fair.Mean;
    analysed.Mark = MarkOf(analysed.Loss, taken.LossError);
    // The table and buttons are moved out last, after every read of decision.
    analysed.Table = std::move(decision.Table);
    analysed.Buttons = std::move(decision.Buttons);
    return analysed;
}

} // namespace

DealAnalysis AnalyseDeal(const KeptDeal& deal, ComputerPlayer& computers, bool classicComputers,
                         const FairBudget& budget, const AnalysisProgress& progress)
{
    DealDecisions listed = ListSeatOneDecisions(deal, computers);
    DealAnalysis analysis;
    analysis.Replayed = listed.Replayed;
    analysis.ClassicStandIn = !classicComputers;
    analysis.SeatOnePoints = listed.SeatOnePoints;
    AllCardsSearch search;
    const std::size_t total = listed.Decisions.size();
    for (SeatOneDecision& decision : listed.Decisions) {
        // progress sees the count done before each decision. A false return leaves Stopped set and
        // keeps only the decisions valued so far. The closing call's return value is ignored.
        if (progress && !progress(analysis.Decisions.size(), total)) {
            analysis.Stopped = true;
            return analysis;
        }
        DecisionAnalysis analysed = AnalyseDecision(std::move(decision), search, classicComputers, budget);
        // Only marked decisions add to PointsLeft, so losses too small or too uncertain are left
        // out.
        if (analysed.Mark != DecisionMark::None)
            analysis.PointsLeft += analysed.Loss;
        // Each comparison adds 1 when it holds and 0 otherwise.
        analysis.Mistakes += analysed.Mark == DecisionMark::Mistake;
        analysis.Blunders += analysed.Mark == DecisionMark::Blunder;
        const double best = analysed.Options[static_cast<std::size_t>(analysed.BestFair)].Fair.Mean;
        analysis.Series.push_back(
            {analysed.Step, analysed.Options[static_cast<std::size_t>(analysed.Taken)].Fair.Mean, best});
        analysis.Decisions.push_back(std::move(analysed));
    }
    if (progress)
        progress(total, total);
    return analysis;
}

} // namespace kebda
