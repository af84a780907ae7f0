#pragma once
#include "suitsign.h"

// Ász: a large suit sign in a decorated frame, over a small scene of its season:
// Piros spring flowers, Tök a summer sheaf, Zöld autumn grapes, Makk a winter fire.
void drawAceCard(QPainter &painter, Suit suit);
