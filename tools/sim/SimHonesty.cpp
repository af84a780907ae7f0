/*
 * Measures the fair analysis against real play. Each deal is played with seat 1 on its simple
 * policy and its record kept, then analysed with AnalyseDeal. The gaps between outcomes and fair
 * values go into GroupedMean accumulators, one group per deal. The same deal is played again with
 * seat 1 taking the analysis's best option, and the difference in seat 1's gain is collected. A
 * deal that does not play again from its record ends the run with 1; otherwise the exit code
 * follows the bound.
 */
#include "SimHonesty.h"

#include "DealPlayer.h"
#include "DealSeed.h"

#include "analysis/DealAnalysis.h"
#include "ai/Klasszikus.h"
#include "game/DealRecord.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace kebda::sim {

namespace {

constexpr double Z99 = 2.5758;

// A mean of values that come in groups sharing one outcome (a deal's decisions), with its 99%
// half-interval over the groups.
class GroupedMean {
public:
    void Add(double value) { group_.push_back(value); }
    // Closes the current group even when it is empty. An empty group adds nothing to Count, but it
    // still counts among the groups in HalfInterval.
    void EndGroup()
    {
        groups_.push_back(group_);
        group_.clear();
    }
    std::size_t Count() const
    {
        std::size_t count = 0;
        for (const std::vector<double>& group : groups_)
            count += group.size();
        return count;
    }
    double Mean() const
    {
        double sum = 0;
        for (const std::vector<double>& group : groups_)
            for (double value : group)
                sum += value;
        // An empty accumulator reports 0 instead of dividing by zero.
        return Count() > 0 ? sum / static_cast<double>(Count()) : 0;
    }
    double HalfInterval() const
    {
        const double mean = Mean();
        const double n = static_cast<double>(Count());
        double spread = 0;
        // Residuals are summed inside each group before squaring, so values that share one outcome
        // count as a single draw. Example: the groups {4} and {0} give mean 2, residual sums 2 and
        // -2, and spread 8. Multiplying by 2/1 gives 16, whose square root is 4; dividing by n = 2
        // gives 2, and times Z99 that is about 5.152.
        for (const std::vector<double>& group : groups_) {
            double residual = 0;
            for (double value : group)
                residual += value - mean;
            spread += residual * residual;
        }
        const double groups = static_cast<double>(groups_.size());
        // With fewer than two groups, or no values at all, the half-interval is 0.
        return n > 0 && groups > 1 ? Z99 * std::sqrt(spread * groups / (groups - 1)) / n : 0;
    }

private:
    std::vector<std::vector<double>> groups_;
    std::vector<double> group_;
};

std::string Figure(const GroupedMean& mean)
{
    char text[64];
    std::snprintf(text, sizeof text, "%+.3f +- %.3f (99%%)", mean.Mean(), mean.HalfInterval());
    return text;
}

} // namespace

int RunHonesty(const SimOptions& options, std::ostream& out, std::ostream& err)
{
    const PerPlayer<SeatLevel> simple{SeatLevel::Policy, SeatLevel::Klasszikus, SeatLevel::Klasszikus, SeatLevel::Klasszikus};
    const PerPlayer<SeatLevel> advised{SeatLevel::Analysis, SeatLevel::Klasszikus, SeatLevel::Klasszikus,
                                       SeatLevel::Klasszikus};
    DealPlayer plain(options.scores, simple);
    DealPlayer byAnalysis(options.scores, advised, 64, 8, options.seed, options.worlds);
    plain.KeepRecords(true);
    Klasszikus classic;
    const FairBudget budget{options.worlds, options.seed};

    GroupedMean calibration;
    GroupedMean inPlay;
    GroupedMean advice;
    GroupedMean claimed;
    GroupedMean marked;
    long long bound = 0;
    for (long long n = 1; n <= options.deals; ++n) {
        const std::uint64_t seed = DealSeed(options.seed, n);
        // Starters rotate by deal number: deals 1, 2, 3, 4 and 5 start with seats 1, 2, 3, 4 and
        // 1.
        const int starter = static_cast<int>((n - 1) % 4) + 1;
        plain.SetNextStarter(starter);
        const DealRecord played = plain.PlayDeal(n, seed);
        const std::optional<KeptDeal> kept = ParseDealRecord(played.replay);
        const DealAnalysis analysis = kept ? AnalyseDeal(*kept, classic, true, budget) : DealAnalysis{};
        // A deal that cannot be replayed, or that did not settle, stops the run with exit code 1,
        // before anything is written to out.
        if (!analysis.Replayed || !played.settled) {
            err << "kebda-sim: deal " << n << " (seed " << seed << ") does not play again from its record\n";
            return 1;
        }
        for (const DecisionAnalysis& decision : analysis.Decisions) {
            const OptionAnalysis& taken = decision.Options[static_cast<std::size_t>(decision.Taken)];
            calibration.Add(played.gains[1] - taken.Fair.Mean);
            if (!decision.InAuction())
                inPlay.Add(played.gains[1] - taken.Fair.Mean);
            // Counts each decision whose every-card value lies below the gain seat 1 actually
            // scored.
            bound += taken.AllCards < played.gains[1];
        }
        calibration.EndGroup();
        inPlay.EndGroup();
        double lost = 0;
        // The decisions' fair losses are summed into a single value per deal.
        for (const DecisionAnalysis& decision : analysis.Decisions)
            lost += decision.Loss;
        claimed.Add(lost);
        claimed.EndGroup();
        marked.Add(analysis.PointsLeft);
        marked.EndGroup();

        byAnalysis.SetNextStarter(starter);
        // The seed and starter are the same as in the simple policy's deal, so the difference
        // compares the two seat-1 players on one shuffle.
        advice.Add(byAnalysis.PlayDeal(n, seed).gains[1] - played.gains[1]);
        advice.EndGroup();
    }

    out << "kebda-sim: the analysis over " << options.deals << " deals of the classic players, seed " << options.seed
        << ", " << options.worlds << " worlds a decision; seat 1 plays the simple policy\n\n";
    out << "decisions: " << calibration.Count() << ", in play " << inPlay.Count() << '\n';
    out << "calibration, real outcome less the fair value of the option taken: " << Figure(calibration) << "; in play "
        << Figure(inPlay) << '\n';
    out << "bound, the option taken worth less with every card in sight than the line scored: " << bound << " of "
        << calibration.Count() << " decisions\n";
    out << "advice, seat 1 taking the best fair option less the simple policy, points per deal: " << Figure(advice)
        << '\n';
    out << "claimed, the fair losses of the options the simple policy took, points per deal: " << Figure(claimed)
        << "; of the marked ones only " << Figure(marked) << '\n';
    return bound == 0 ? 0 : 1;
}

} // namespace kebda::sim
