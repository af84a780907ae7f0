#pragma once

#include "game/GameState.h"

#include <QImage>

namespace toolkit {
class Canvas;
}

namespace view {

class FlightWindow;

// One frame: restores from `back` the row and the column the card leaves, moves (x, y) one
// pixel toward the target on each axis that has not arrived, and draws the card there.
void FlightFrame(toolkit::Canvas& canvas, const QImage& back, const QImage& card, int& x, int& y, int toTop,
                 int toLeft);

// Moves a computer's card pixel by pixel from its fan slot to the pile, restoring the table
// behind it from a snapshot; returns when the card has arrived. Returns the number of frames.
int FlyCard(FlightWindow& form, int fromTop, int fromLeft, int toTop, int toLeft, int card, const kebda::HandRow& hand);

// The flight itself: the window's flying card moves from (fromTop, fromLeft) to (toTop, toLeft) over
// the table as the window shows it now, which is what is restored behind it.
int FlyWorkBitmap(FlightWindow& form, int fromTop, int fromLeft, int toTop, int toLeft);

} // namespace view
