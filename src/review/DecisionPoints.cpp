/*
 * Links the analysed decisions to the points of the move list by step counts, then folds each
 * point's decisions into a single mark. A point's Steps counts the steps up to that point, so each
 * decision belongs to the first point past the dealt table whose count exceeds the decision's
 * step.
 */
#include "review/DecisionPoints.h"

#include <algorithm>

namespace review {

std::vector<std::vector<std::size_t>> DecisionsAtPoints(const std::vector<ReviewPoint>& points,
                                                        const kebda::DealAnalysis& analysis)
{
    std::vector<std::vector<std::size_t>> at(points.size());
    for (std::size_t d = 0; d < analysis.Decisions.size(); ++d) {
        const std::size_t step = analysis.Decisions[d].Step;
        // The first point whose steps include this one; the dealt table (point 0) has none.
        const auto after = std::find_if(points.begin() + (points.empty() ? 0 : 1), points.end(),
                                        [step](const ReviewPoint& point) { return std::size_t(point.Steps) > step; });
        if (after != points.end())
            at[std::size_t(after - points.begin())].push_back(d);
    }
    return at;
}

PointMark MarkOfPoint(const std::vector<std::size_t>& decisions, const kebda::DealAnalysis& analysis)
{
    PointMark mark;
    for (const std::size_t d : decisions) {
        const kebda::DecisionAnalysis& decision = analysis.Decisions[d];
        if (decision.Mark == kebda::DecisionMark::None)
            continue;
        // Worst means greatest under DecisionMark's ordering, as std::max compares it; unmarked
        // decisions add no loss.
        mark.Mark = std::max(mark.Mark, decision.Mark);
        mark.Loss += decision.Loss;
    }
    return mark;
}

} // namespace review
