#pragma once

#include "analysis/SeatOneDecisions.h"

#include "game/GameState.h"

#include <cstdint>
#include <vector>

namespace kebda {

// How much work the fair values may take: worlds drawn per decision, and the seed they are
// drawn from (mixed with what seat 1 sees, never with what it cannot).
struct FairBudget {
    static constexpr int DefaultWorlds = 4000;
    int Worlds = DefaultWorlds;
    std::uint64_t Seed = 0;
};

struct FairValue {
    double Mean = 0;
    double StandardError = 0;
};

// Each option's points for seat 1 (what the start cost or brought, and the settlement) over
// worlds drawn to fit what seat 1 knew at the decision; in each world the option is taken
// and the deal played out, every seat, seat 1 too, choosing by the classic card choice; a
// computer opens with the classic auction's card, seat 1 (keeping or buying the start) with
// its opening of the best mean on the same worlds. All options are scored on the same worlds.
struct FairOptionValues {
    std::vector<FairValue> Values;  // per option
    std::vector<double> LossError;  // per option: standard error of (best option - this option)
    int Best = 0;                   // the option with the highest mean, the first among equals
    int Worlds = 0;
    bool Relaxed = false;  // no world fitting all seat 1 saw was found: only the passes were honoured
    bool Every = false;    // every world that fits was scored once: the means are exact, the errors 0
};

FairOptionValues FairValues(const GameState& table, const std::vector<SeatOneOption>& options, bool classicComputers,
                            const FairBudget& budget);

} // namespace kebda
