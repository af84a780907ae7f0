#pragma once

#include "game/GameState.h"

#include <cstdint>
#include <vector>

namespace kebda {

// A card another seat chose during play, with the piles as they then lay and the cards that
// seat has put down since, this one included: with a guess at its hand now, the hand it
// chose from.
struct SeenChoice {
    int Seat = 0;
    int Card = 0;
    PileRecords Piles{};
    std::uint64_t PutDownSince = 0;
};

// What one seat knows about the cards it cannot see, from what lies open on the table:
// its own hand, the cards put down in order by each seat, and so who passed when.
struct SeatKnowledge {
    std::uint64_t Unseen = 0;           // bit c: card c is in another seat's hand
    PerPlayer<std::uint64_t> CannotHold{};  // per seat: cards it passed on while a pile wanted them
    std::vector<SeenChoice> Choices;        // the other seats' cards after the opening one
};

// Plays the deal again from its first card: the turn goes round from the opener, and a seat
// whose next card put down had no pile waiting for it passed at that turn, which shows that
// it then held no card for any open pile, nor for an empty one. `hand` is `seat`'s own.
// The piles are rebuilt as they lay at each card: a suit keeps the pile it opened.
SeatKnowledge WhatTheSeatKnows(const GameState& state, int seat, const HandRow& hand);

} // namespace kebda
