#include "Move.h"

namespace kebda::sim {

std::string Describe(const Move& move)
{
    switch (move.kind) {
    case Move::Kind::Tick:
        return "a timer tick";
    case Move::Kind::Buy:
        return "seat 1 buys the start (SL1)";
    case Move::Kind::Decline:
        return "seat 1 declines to buy the start (PASS)";
    case Move::Kind::Sell:
        return "seat 1 sells the start (PASS)";
    case Move::Kind::Place:
        if (move.pile == 0)
            return "seat 1 drops slot " + std::to_string(move.slot) + ", which no pile takes";
        return "seat 1 drops slot " + std::to_string(move.slot) + " on pile " + std::to_string(move.pile);
    case Move::Kind::Pass:
        return "seat 1 passes (PASS)";
    }
    return {};
}

} // namespace kebda::sim
