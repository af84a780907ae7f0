#pragma once

#include "game/KeptDeal.h"

#include <optional>
#include <string>
#include <string_view>

namespace kebda {

// What plays a whole deal again exactly, as the history keeps it beside the deal's outcome:
// the shuffle's seed, the start before the deal, the computer players' level and every step
// that changed the game, the settling tick included. Compact text:
// "<seed> <starter before> <level> <steps>", the steps one after another with no space: T (a
// run of ticks as T and its length, "T12"), P, B, S and the buying seat ("S3"), D and the
// pile and slot ("D27").
std::string FormatDealRecord(const KeptDeal& deal);

// The deal of a record (no score file, no scores); none for text that is not one.
std::optional<KeptDeal> ParseDealRecord(std::string_view text);

// The number a person reads out for the recorded deal (DealNumber.h); none for a record
// that is not one, or for a deal shuffled from a seed too large for a number.
std::optional<int> RecordedDealNumber(std::string_view text);

} // namespace kebda
