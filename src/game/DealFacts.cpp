/*
 * Maps each AuctionOutcome to the lowercase word the history stores for it.
 */
#include "game/DealFacts.h"

namespace kebda {

const char* NameOf(AuctionOutcome outcome)
{
    switch (outcome) {
    case AuctionOutcome::Kept:
        return "kept";
    case AuctionOutcome::Sold:
        return "sold";
    case AuctionOutcome::Bought:
        return "bought";
    case AuctionOutcome::Declined:
        return "declined";
    case AuctionOutcome::Unsettled:
        return "unsettled";
    }
    // Reached only by a value outside the five enumerators, which gets an empty name.
    return "";
}

} // namespace kebda
