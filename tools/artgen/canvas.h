#pragma once
#include <QImage>
#include <QPainter>

// Pictures are drawn for a whole scale: a canvas of width x height holds scale x scale
// pixels per unit (its device pixel ratio), and outlines grow with it, so a 2x copy is the
// same drawing with twice the detail, never a doubled 1x picture.
void setDrawingScale(int scale);
int drawingScale();

// A picture filled with its background, and a painter set up for smooth vector drawing.
QImage makeCanvas(int width, int height, const QColor &background);

class SmoothPainter : public QPainter {
public:
    explicit SmoothPainter(QImage *image);
};

// Outline pen whose width stays the same in pixels (of the 1x picture) whatever the
// painter's scale.
QPen cosmeticPen(const QColor &colour, qreal pixels);
