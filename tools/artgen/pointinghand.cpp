/*
 * Draws a gloved hand in fixed 20 x 32 design coordinates and maps it into any box, rotating it
 * when it points right.
 */
#include "pointinghand.h"

#include "canvas.h"
#include "palette.h"

#include <QPainterPath>

namespace {

// Designed pointing down in a 20 x 32 box.
constexpr qreal designWidth = 20, designHeight = 32;

void drawDownwardHand(QPainter &p)
{
    const QPen outline = cosmeticPen(palette::ink, 1.0);
    const QColor glove(255, 255, 255);
    const QColor fold(200, 204, 212);

    QPainterPath finger;
    finger.addRoundedRect(QRectF(4.6, 14, 5.2, 17.4), 2.6, 2.6);
    QPainterPath palm;
    palm.addRoundedRect(QRectF(3, 6, 15, 13.5), 4.5, 4.5);
    QPainterPath thumb;
    thumb.addEllipse(QRectF(0.6, 8.5, 5, 9));

    p.setPen(outline);
    p.setBrush(glove);
    p.drawPath(thumb);
    // Uniting the palm and the finger gives them one outline, with no seam where they overlap.
    p.drawPath(palm.united(finger));
    // Knuckles of the three folded fingers.
    for (qreal x : {11.6, 15.0}) {
        p.setPen(outline);
        p.drawLine(QPointF(x, 15.2), QPointF(x, 19.2));
    }
    p.setPen(cosmeticPen(fold, 1.0));
    p.drawLine(QPointF(6, 24), QPointF(8.4, 24));

    p.setPen(outline);
    p.setBrush(QColor(40, 84, 210));
    // The cuff is drawn last, over the top of the palm.
    p.drawRoundedRect(QRectF(2, 0.5, 16.5, 6.5), 1.5, 1.5);
    p.setPen(cosmeticPen(QColor(140, 170, 250), 1.0));
    p.drawLine(QPointF(4, 3.5), QPointF(16.5, 3.5));
}

} // namespace

void drawPointingHand(QPainter &painter, const QRectF &box, Pointing direction)
{
    painter.save();
    painter.translate(box.center());
    if (direction == Pointing::Right)
        painter.rotate(-90);
    const bool across = direction == Pointing::Right;
    // When pointing right, the rotated design's 32 height runs along the box's width. The 30 x 20
    // box of the pass glyph gives min(30/32, 20/20) = 0.9375.
    const qreal scale = across ? qMin(box.width() / designHeight, box.height() / designWidth)
                               : qMin(box.width() / designWidth, box.height() / designHeight);
    painter.scale(scale, scale);
    // Moves the design's centre onto the box centre that the painter was translated to.
    painter.translate(-designWidth / 2, -designHeight / 2);
    drawDownwardHand(painter);
    painter.restore();
}
