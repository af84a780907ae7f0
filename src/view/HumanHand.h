#pragma once

#include "game/GameState.h"

#include <QRect>

namespace view {

// Where the human's hand stands: eight cards in a row, each covering the right 34 pixels
// of the one before it.
inline constexpr int HandLeft = 110;
inline constexpr int HandTop = 310;
inline constexpr int HandStep = 46;
inline constexpr int HandCardWidth = 80;
inline constexpr int HandCardHeight = 131;

// The left edge of hand slot 1..8.
constexpr int HandSlotLeft(int slot) { return HandLeft + HandStep * (slot - 1); }

// What shows of the card in `slot`: all of it when the next slot is empty or there is none,
// else the strip the next card leaves uncovered.
inline QRect HandCardShown(const kebda::HandRow& hand, int slot)
{
    const bool covered = slot < 8 && hand[slot + 1] != 0;
    return QRect(HandSlotLeft(slot), HandTop, covered ? HandStep : HandCardWidth, HandCardHeight);
}

} // namespace view
