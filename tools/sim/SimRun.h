#pragma once

#include "SimOptions.h"

#include <ostream>

namespace kebda::sim {

// Plays the deals the options ask for and prints the statistics to `out`; faults, stuck
// deals and the timing go to `err`. Returns the exit code: 0, 1 for a fault, 2 for a CSV
// file that cannot be written.
int RunSimulation(const SimOptions& options, std::ostream& out, std::ostream& err);

} // namespace kebda::sim
