#pragma once
#include <QPainter>
#include <QRectF>

// A white gloved hand with a blue cuff, its index finger pointing down or right, fitted
// into box. Used by the hint hand and the glyphs of the auction buttons.
enum class Pointing { Down, Right };

void drawPointingHand(QPainter &painter, const QRectF &box, Pointing direction);
