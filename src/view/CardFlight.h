#pragma once

#include "game/GameState.h"

class TForm1;

namespace view {

// Moves a computer's card pixel by pixel from its fan slot to the pile, restoring the table
// behind it from a snapshot; returns when the card has arrived. Returns the number of frames.
int FlyCard(TForm1& form, int fromTop, int fromLeft, int toTop, int toLeft, int card, const kebda::HandRow& hand);

} // namespace view
