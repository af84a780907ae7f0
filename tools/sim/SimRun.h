#pragma once

#include "SimOptions.h"

#include <ostream>

namespace kebda::sim {

// Plays the deals the options ask for and prints the statistics to `out`; faults, stuck
// deals and the timing go to `err`. A fault, a stuck deal or SIGINT/SIGTERM stops the run
// early, its CSV and history complete up to the last deal before. Returns the exit code: 0,
// 1 for a fault, 2 for a CSV or history file that cannot be written, 128 plus the signal's
// number for a run stopped by one (its statistics cover the deals it played).
int RunSimulation(const SimOptions& options, std::ostream& out, std::ostream& err);

} // namespace kebda::sim
