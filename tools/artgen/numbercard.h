#pragma once
#include "cardface.h"

// VII..X: the Roman numeral large across the top and the suit signs below it, laid out
// mirror-symmetric left to right and top to bottom.
void drawNumberCard(QPainter &painter, Card card);
