#pragma once

#include "ai/SeatKnowledge.h"

#include <cstdint>

namespace kebda {

// How many of the other seats' seen card choices the classic card choice would have made
// otherwise, had they held the guessed `hands` (card bits per seat) besides what they have
// put down since. A guess that their play bears out, as the classic players', scores 0.
int ChoicesUnlikeClassic(const SeatKnowledge& known, const PerPlayer<std::uint64_t>& hands, int startCard);

} // namespace kebda
