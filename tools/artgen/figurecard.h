#pragma once
#include "cardface.h"

// Alsó, Felső and Király: a standing figure in Swiss costume. The Alsó holds its suit sign
// low, the Felső holds it up high, the Király wears a crown and a long robe with the sign
// above his shoulder.
void drawFigureCard(QPainter &painter, Card card);
