#pragma once

namespace kebda {

// When a decision counts as a mistake or a blunder, by the fair values alone: the option
// taken is worse than the best by at least this many points, and by more than
// SeparatingErrors standard errors of that difference, so that the worlds' luck cannot
// explain it.
inline constexpr double MistakeLoss = 1.0;
inline constexpr double BlunderLoss = 3.0;
inline constexpr double SeparatingErrors = 2.0;

enum class DecisionMark { None, Mistake, Blunder };

// `loss`: the best option's fair mean less the taken one's; `lossError`: the standard error
// of that difference.
constexpr DecisionMark MarkOf(double loss, double lossError)
{
    if (loss < MistakeLoss || loss <= SeparatingErrors * lossError)
        return DecisionMark::None;
    return loss >= BlunderLoss ? DecisionMark::Blunder : DecisionMark::Mistake;
}

} // namespace kebda
