#include "analysis/DealAnalysis.h"

#include "analysis/AllCardsSearch.h"

namespace kebda {

bool DecisionAnalysis::InAuction() const
{
    const SeatOneOption::Kind what = Options.front().Option.What;
    return what != SeatOneOption::Kind::Card && what != SeatOneOption::Kind::Pass;
}

DealAnalysis AnalyseDeal(const KeptDeal& deal, ComputerPlayer& computers, bool classicComputers,
                         const FairBudget& budget)
{
    DealDecisions listed = ListSeatOneDecisions(deal, computers);
    DealAnalysis analysis;
    analysis.Replayed = listed.Replayed;
    analysis.ClassicStandIn = !classicComputers;
    analysis.SeatOnePoints = listed.SeatOnePoints;
    AllCardsSearch search;
    for (SeatOneDecision& decision : listed.Decisions) {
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
            if (allCards[i] > allCards[static_cast<std::size_t>(analysed.BestAllCards)])
                analysed.BestAllCards = static_cast<int>(i);
        }
        const OptionAnalysis& taken = analysed.Options[static_cast<std::size_t>(decision.Taken)];
        const double best = fair.Values[static_cast<std::size_t>(fair.Best)].Mean;
        analysed.Loss = best - taken.Fair.Mean;
        analysed.Mark = MarkOf(analysed.Loss, taken.LossError);
        if (analysed.Mark != DecisionMark::None)
            analysis.PointsLeft += analysed.Loss;
        analysis.Series.push_back({decision.Step, taken.Fair.Mean, best});
        analysed.Table = std::move(decision.Table);
        analysed.Buttons = std::move(decision.Buttons);
        analysis.Decisions.push_back(std::move(analysed));
    }
    return analysis;
}

} // namespace kebda
