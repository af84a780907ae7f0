#pragma once

#include "SimOptions.h"

#include <ostream>

namespace kebda::sim {

// kebda-sim --review: seat 1's decisions in a deal of a history, each option with its value
// with every card in sight and its fair value (what seat 1 could know), the marks, and the
// points the deal left on the table. The deal is the row `--deal` names, else the last row
// with a record. Returns the exit code: 0, 1 when there is no such deal or it does not play
// again, 2 when the history cannot be read.
int RunReview(const SimOptions& options, std::ostream& out, std::ostream& err);

} // namespace kebda::sim
