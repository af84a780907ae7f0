/*
 * Turns a Move into a sentence for reports, naming the window's button where one applies.
 */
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
        return move.buyer == 0 ? "seat 1 sells the start (PASS)"
                               : "seat 1 sells the start to seat " + std::to_string(move.buyer) + " (SL" +
                                     std::to_string(move.buyer) + ")";
    case Move::Kind::Place: {
        if (move.pile == Move::AnyPile)
            return "seat 1 acts at the table";
        std::string text = "seat 1 drops slot " + std::to_string(move.slot);
        // Nothing refused: pile 0 means no pile took the card, otherwise it names the pile that
        // did.
        if (move.refused == 0)
            return text + (move.pile == 0 ? ", which no pile takes" : " on pile " + std::to_string(move.pile));
        // Refused piles come from bits 1 to 4 of refused. With refused 6 and pile 3 this reads
        // "seat 1 drops slot 5: pile 1, 2 refused it, pile 3 took it".
        const char* joint = ": pile ";
        for (int pile = 1; pile <= 4; ++pile) {
            if (move.refused >> pile & 1) {
                text += joint + std::to_string(pile);
                joint = ", ";
            }
        }
        return text + " refused it" + (move.pile == 0 ? "" : ", pile " + std::to_string(move.pile) + " took it");
    }
    case Move::Kind::Pass:
        return "seat 1 passes (PASS)";
    }
    // Reached only by a kind outside the enum, which gives an empty string.
    return {};
}

} // namespace kebda::sim
