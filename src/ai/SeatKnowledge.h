#pragma once

#include "game/GameState.h"

#include <cstdint>

namespace kebda {

// What one seat knows about the cards it cannot see, from what lies open on the table:
// its own hand, the cards put down in order by each seat, and so who passed when.
struct SeatKnowledge {
    std::uint64_t Unseen = 0;           // bit c: card c is in another seat's hand
    PerPlayer<std::uint64_t> CannotHold{};  // per seat: cards it passed on while a pile wanted them
};

// Plays the deal again from its first card: the turn goes round from the opener, and a seat
// whose next card put down had no pile waiting for it passed at that turn, which shows that
// it then held no card for any open pile, nor for an empty one. `hand` is `seat`'s own.
SeatKnowledge WhatTheSeatKnows(const GameState& state, int seat, const HandRow& hand);

} // namespace kebda
