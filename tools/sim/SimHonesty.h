#pragma once

#include "SimOptions.h"

#include <ostream>

namespace kebda::sim {

// kebda-sim --honesty: how far the analysis can be trusted, over --deals deals of the classic
// players. Each deal is played by seat 1's simple policy and kept; every decision in it is
// analysed, and:
// - calibration: the deal's real outcome less the fair value of the option taken, its mean
//   and 99% interval (the interval over deals, as one deal's decisions share its outcome);
// - the bound: the value with every card in sight of the option taken is never below what
//   the line really scored;
// - advice: the same deal played by seat 1 taking the best fair option, less the simple
//   policy's outcome, per deal with its 99% interval, beside what the analysis claimed the
//   simple policy lost (its fair losses together, and the marked ones alone).
// Returns 1 when the bound fails anywhere, else 0.
int RunHonesty(const SimOptions& options, std::ostream& out, std::ostream& err);

} // namespace kebda::sim
