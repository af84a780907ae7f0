#pragma once

#include "analysis/DealAnalysis.h"
#include "review/ReviewedDeal.h"

#include <cstddef>
#include <vector>

namespace review {

// Which of seat 1's analysed decisions each point's move carried out: the decisions whose
// step lies among the steps that lead from the point before to it. Keeping the start and the
// first card are one step, so a point may carry two decisions.
std::vector<std::vector<std::size_t>> DecisionsAtPoints(const std::vector<ReviewPoint>& points,
                                                        const kebda::DealAnalysis& analysis);

// The mark a point's move earns: the worst of its decisions, with their losses together.
struct PointMark {
    kebda::DecisionMark Mark = kebda::DecisionMark::None;
    double Loss = 0;
};
PointMark MarkOfPoint(const std::vector<std::size_t>& decisions, const kebda::DealAnalysis& analysis);

} // namespace review
