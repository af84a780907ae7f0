#pragma once

#include "DealRecord.h"

#include <ostream>

namespace kebda::sim {

// One line per deal: deal,seed,starter,auction,price,winners,multiplier,gain1..gain4,moves.
// Winners are seat numbers joined by "+".
void WriteCsvHeader(std::ostream& out);
void WriteCsvLine(std::ostream& out, const DealRecord& deal);

} // namespace kebda::sim
