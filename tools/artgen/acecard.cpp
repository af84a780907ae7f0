/*
 * Vector drawing of the ace faces: drawAceCard lays a suit-coloured double frame, then a large
 * suit sign in the upper part, then one of four small scenes built from outlined filled paths near
 * the foot of the card around x 40. All coordinates are in 80 × 131 card units; the fill helper
 * gives each filled shape the same ink outline through a cosmetic pen, so those outlines keep
 * their 1× pixel width at any drawing scale.
 */
#include "acecard.h"

#include "canvas.h"
#include "palette.h"

#include <QPainterPath>
#include <QtMath>

namespace {

// Filled parts are outlined in ink, 0.9 pixels unless a thinner width is given.
void fill(QPainter &p, const QPainterPath &path, const QColor &colour, qreal outline = 0.9)
{
    p.setPen(cosmeticPen(palette::ink, outline));
    p.setBrush(colour);
    p.drawPath(path);
}

// A closed flame shape: from the left end of its base up to a tip `height` above, shifted sideways
// by `lean`, and down to the right end; a positive lean tips it right.
QPainterPath flame(QPointF base, qreal width, qreal height, qreal lean)
{
    QPainterPath path;
    path.moveTo(base.x() - width / 2, base.y());
    path.cubicTo(base.x() - width / 2, base.y() - height * 0.5, base.x() + lean - width * 0.1, base.y() - height * 0.6,
                 base.x() + lean, base.y() - height);
    path.cubicTo(base.x() + lean + width * 0.3, base.y() - height * 0.6, base.x() + width / 2, base.y() - height * 0.4,
                 base.x() + width / 2, base.y());
    path.closeSubpath();
    return path;
}

void drawFire(QPainter &p)
{
    const QColor log(120, 70, 30);
    QPainterPath logs;
    logs.addRoundedRect(QRectF(-16, -3, 32, 6), 3, 3);
    // Two logs crossed at ±14° about 40,116, each drawn from the same rounded rectangle after
    // rotating the painter; save and restore undo the transform.
    for (qreal angle : {-14.0, 14.0}) {
        p.save();
        p.translate(40, 116);
        p.rotate(angle);
        fill(p, logs, log);
        p.restore();
    }
    // Flames painted back to front: the large red one, two smaller orange ones leaning apart, then
    // a yellow core without outline on top.
    fill(p, flame({40, 114}, 26, 38, -2), QColor(222, 40, 24));
    fill(p, flame({34, 114}, 12, 22, -4), QColor(246, 140, 30), 0.7);
    fill(p, flame({46, 114}, 12, 26, 3), QColor(246, 140, 30), 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 228, 90));
    p.drawPath(flame({40, 113}, 9, 16, 0));
}

void drawFlower(QPainter &p, QPointF head, qreal size, const QColor &petal)
{
    QPainterPath stem;
    stem.moveTo(head);
    // The stem curves from the head to the foot at 40,122, its control point 60 % of the way
    // toward the centre line at y 104, so side flowers bend inward.
    stem.quadTo(head.x() + (40 - head.x()) * 0.6, 104, 40, 122);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 110, 40), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    // Five petals 72° apart, each an ellipse reaching `size` up from the head in the rotated
    // frame.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(head);
        p.rotate(i * 72);
        QPainterPath leaf;
        leaf.addEllipse(QRectF(-size * 0.32, -size, size * 0.64, size));
        fill(p, leaf, petal, 0.7);
        p.restore();
    }
    p.setPen(cosmeticPen(palette::ink, 0.6));
    p.setBrush(QColor(250, 210, 40));
    // The yellow centre is drawn last so it covers the petal roots.
    p.drawEllipse(head, size * 0.3, size * 0.3);
}

void drawFlowers(QPainter &p)
{
    // Leaves at the foot of the bunch.
    for (int side : {-1, 1}) {
        QPainterPath leaf;
        leaf.moveTo(40, 122);
        leaf.cubicTo(40 + side * 8, 114, 40 + side * 18, 112, 40 + side * 22, 106);
        leaf.cubicTo(40 + side * 16, 118, 40 + side * 8, 122, 40, 122);
        fill(p, leaf, QColor(70, 160, 60), 0.7);
    }
    drawFlower(p, {27, 96}, 8, QColor(250, 170, 200));
    drawFlower(p, {53, 96}, 8, QColor(120, 140, 240));
    drawFlower(p, {40, 86}, 9.5, QColor(230, 40, 50));
}

void drawSheaf(QPainter &p)
{
    const QColor straw(232, 190, 70);
    const QColor ear(214, 160, 40);
    // Eleven stalks: their feet spread 1.6 per step and their tops 3.2, so the bunch fans out;
    // tops sit 0.8 lower per step from the middle, e.g. i = 5 runs from 48,122 to 56,90.
    for (int i = -5; i <= 5; ++i) {
        const qreal top = 40 + i * 3.2;
        QPainterPath stalk;
        stalk.moveTo(40 + i * 1.6, 122);
        stalk.quadTo(40, 104, top, 86 + qAbs(i) * 0.8);
        p.setBrush(Qt::NoBrush);
        // Drawn twice, wide and dark then narrow in straw, so each stalk gets a dark outline.
        p.setPen(QPen(QColor(140, 96, 20), 1.9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(stalk);
        p.setPen(QPen(straw, 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(stalk);
        p.save();
        p.translate(top, 84 + qAbs(i) * 0.8);
        // Each ear leans 9° per step with its stalk.
        p.rotate(i * 9);
        QPainterPath grain;
        grain.addEllipse(QRectF(-1.8, -8, 3.6, 9));
        fill(p, grain, ear, 0.6);
        p.restore();
    }
    // The band tying the sheaf.
    QPainterPath band;
    band.addRoundedRect(QRectF(33, 104, 14, 4.5), 1.5, 1.5);
    fill(p, band, QColor(200, 36, 30), 0.7);
}

void drawGrapes(QPainter &p)
{
    // A vine leaf behind the bunch, and its stalk.
    QPainterPath leaf;
    leaf.moveTo(40, 86);
    leaf.cubicTo(48, 76, 62, 78, 64, 86);
    leaf.cubicTo(58, 86, 56, 92, 50, 92);
    leaf.closeSubpath();
    fill(p, leaf, QColor(60, 150, 60), 0.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 60, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 80), QPointF(40, 90));
    const QColor grape(112, 44, 128);
    // Rows of 5, 4, 4, 3, 2 and 1 grapes, 19 in all, narrowing downward.
    const int rows[] = {5, 4, 4, 3, 2, 1};
    qreal y = 93;
    for (int count : rows) {
        for (int i = 0; i < count; ++i) {
            // Centred on x 40: for 4 grapes the offsets are −1.5 to 1.5 times 6.2; spacing 6.2
            // under a 6.8 diameter lets neighbours overlap.
            const QPointF centre(40 + (i - (count - 1) / 2.0) * 6.2, y);
            p.setPen(cosmeticPen(palette::ink, 0.7));
            p.setBrush(grape);
            p.drawEllipse(centre, 3.4, 3.4);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(190, 140, 210));
            // A small highlight up and to the left of each grape.
            p.drawEllipse(centre + QPointF(-1.1, -1.1), 0.9, 0.9);
        }
        y += 5.2;
    }
}

void drawFrame(QPainter &p, Suit suit)
{
    const QColor colour = suitColour(suit).darker(115);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 2.0));
    // Outer line in the darkened suit colour, inner line in ink, 3 units inside it.
    p.drawRoundedRect(QRectF(4.5, 4.5, 71, 122), 6, 6);
    p.setPen(QPen(palette::ink, 0.8));
    p.drawRoundedRect(QRectF(7.5, 7.5, 65, 116), 4, 4);
    // Small corner ornaments: a dot in each inner corner.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (QPointF c : {QPointF(12, 12), QPointF(68, 12), QPointF(12, 119), QPointF(68, 119)})
        p.drawEllipse(c, 2, 2);
}

} // namespace

void drawAceCard(QPainter &painter, Suit suit)
{
    drawFrame(painter, suit);
    // The sign fills the upper square; the scenes below draw in the lower part of the card.
    drawSuitSign(painter, suit, QRectF(13, 10, 54, 54));
    // The switch names all four suits.
    switch (suit) {
    case Suit::Makk: drawFire(painter); break;
    case Suit::Piros: drawFlowers(painter); break;
    case Suit::Tok: drawSheaf(painter); break;
    case Suit::Zold: drawGrapes(painter); break;
    }
}
