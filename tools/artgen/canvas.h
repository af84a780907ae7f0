#pragma once
#include <QImage>
#include <QPainter>

// A picture filled with its background, and a painter set up for smooth vector drawing.
QImage makeCanvas(int width, int height, const QColor &background);

class SmoothPainter : public QPainter {
public:
    explicit SmoothPainter(QImage *image);
};

// Outline pen whose width stays the same in pixels whatever the painter's scale.
QPen cosmeticPen(const QColor &colour, qreal pixels);
