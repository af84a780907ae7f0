/*
 * Writes deal records as comma-separated text: one header, then one line per deal with its fields
 * in the header's column order.
 */
#include "DealCsv.h"

namespace kebda::sim {

void WriteCsvHeader(std::ostream& out)
{
    out << "deal,seed,starter,auction,price,winners,multiplier,gain1,gain2,gain3,gain4,moves\n";
}

void WriteCsvLine(std::ostream& out, const DealRecord& deal)
{
    out << deal.number << ',' << deal.seed << ',' << deal.starter << ',' << NameOf(deal.auction) << ',' << deal.price
        << ',';
    // Winners are joined by "+": seats 2 and 4 give "2+4", and a deal with no winner leaves the
    // field empty.
    const char* joint = "";
    for (int p = 1; p <= 4; ++p) {
        if (deal.won[p]) {
            out << joint << p;
            joint = "+";
        }
    }
    out << ',' << deal.multiplier;
    for (int gain : deal.gains)
        out << ',' << gain;
    out << ',' << deal.moves << '\n';
}

} // namespace kebda::sim
