/*
 * Paints one figure card onto a painter in the card's own coordinate space. It picks a costume
 * from the suit and rank, and then the rank's function draws back to front: ground, legs or robe,
 * body, arms, head, headgear, and finally the suit sign. drawFigureCard then adds the corner
 * index. Later shapes cover earlier ones, so the order of calls inside each draw function decides
 * what shows. Most shapes go through fill, which outlines in ink and fills with a colour.
 */
#include "figurecard.h"

#include "canvas.h"
#include "palette.h"

#include <QPainterPath>

namespace {

// The colours for one figure; main and second trade places between Alsó and Felső.
struct Costume {
    QColor main;   // doublet or robe, and one leg
    QColor second; // sleeves, slashes and the other leg
    QColor hat;
    QColor plume;
};

Costume costumeOf(Suit suit, Rank rank)
{
    // The Felső swaps main and second, so the Alsó and the Felső of a suit wear the same two
    // colours reversed. A Makk Felső, for example, has a green doublet and brown sleeves and
    // slashes.
    const bool swap = rank == Rank::Felso;
    Costume c;
    switch (suit) {
    case Suit::Makk: c = {QColor(176, 100, 36), QColor(44, 122, 58), QColor(38, 90, 44), QColor(224, 44, 40)}; break;
    case Suit::Piros: c = {QColor(204, 32, 40), QColor(44, 76, 176), QColor(30, 40, 110), QColor(244, 196, 40)}; break;
    case Suit::Tok: c = {QColor(238, 188, 40), QColor(200, 40, 36), QColor(150, 30, 26), QColor(48, 92, 196)}; break;
    case Suit::Zold: c = {QColor(44, 140, 60), QColor(236, 186, 40), QColor(30, 90, 40), QColor(224, 44, 40)}; break;
    }
    if (swap)
        std::swap(c.main, c.second);
    return c;
}

const QColor skin{248, 210, 172};
const QColor hair{110, 62, 24};
const QColor gold{246, 196, 40};
const QColor goldInk{120, 70, 0};
const QColor grass{96, 168, 64};

// outline is passed to cosmeticPen and defaults to 1.0; the thinner details pass 0.8 or less.
void fill(QPainter &p, const QPainterPath &path, const QColor &colour, qreal outline = 1.0)
{
    p.setPen(cosmeticPen(palette::ink, outline));
    p.setBrush(colour);
    p.drawPath(path);
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    // Closing joins the last point back to the first, so the ink outline is complete.
    path.closeSubpath();
    return path;
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// A sleeve from shoulder to wrist: a puffed tube drawn as a thick stroke, ink edge first,
// slashed down its length in the costume's other colour.
void drawArm(QPainter &p, QPointF shoulder, QPointF elbow, QPointF hand, const Costume &c)
{
    QPainterPath arm;
    arm.moveTo(shoulder);
    // The elbow is a control point, so the sleeve bends toward it without passing through it.
    arm.quadTo(elbow, hand);
    p.setBrush(Qt::NoBrush);
    // Ink at 8.5 under the colour at 6.5 on the same path leaves a 1 px ink edge on each side:
    // (8.5 - 6.5) / 2.
    p.setPen(QPen(palette::ink, 8.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arm);
    p.setPen(QPen(c.second, 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arm);
    QPainterPath slash;
    // The slash runs from 10% to 80% of the way along the sleeve and curves through the same
    // control point.
    slash.moveTo(arm.pointAtPercent(0.1));
    slash.quadTo(elbow, arm.pointAtPercent(0.8));
    p.setPen(QPen(c.main, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(slash);
    // The hand is drawn last so it covers the sleeve's round end cap.
    fill(p, ellipse(hand, 2.8, 2.8), skin, 0.8);
}

void drawGround(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(grass);
    p.drawEllipse(QPointF(42, 122), 24, 5);
}

void drawLegs(QPainter &p, const Costume &c)
{
    // One leg in main and one in second; the shoes at y 119 overlap the leg ends at 117.
    fill(p, polygon({{34, 84}, {41, 84}, {40.5, 117}, {35, 117}}), c.main);
    fill(p, polygon({{43, 84}, {50, 84}, {49, 117}, {43.5, 117}}), c.second);
    p.setPen(cosmeticPen(palette::ink, 0.8));
    p.setBrush(palette::ink);
    p.drawPath(ellipse({35.5, 119}, 5, 2.6));
    p.drawPath(ellipse({48.5, 119}, 5, 2.6));
}

// Doublet with a flared skirt, slashed in the second colour, and a belt.
void drawDoublet(QPainter &p, const Costume &c)
{
    QPainterPath body;
    body.moveTo(31, 52);
    body.cubicTo(36, 48, 48, 48, 53, 52);
    body.lineTo(51, 74);
    body.lineTo(56, 88);
    body.cubicTo(46, 91, 38, 91, 28, 88);
    body.lineTo(33, 74);
    body.closeSubpath();
    fill(p, body, c.main);
    p.save();
    // The clip keeps the stripes inside the doublet, and restore removes it. The outline is
    // redrawn afterwards because the stripes paint over the first ink edge.
    p.setClipPath(body);
    p.setPen(QPen(c.second, 1.6));
    for (qreal x : {36.0, 42.0, 48.0})
        p.drawLine(QPointF(x, 55), QPointF(x + (x - 42) * 0.5, 90));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(cosmeticPen(palette::ink, 1.0));
    p.drawPath(body);
    // The belt is drawn first, then the gold buckle over its middle.
    fill(p, polygon({{32.5, 72}, {51.5, 72}, {51.8, 76}, {32.2, 76}}), QColor(60, 40, 20), 0.6);
    fill(p, polygon({{40, 72.5}, {44, 72.5}, {44, 75.5}, {40, 75.5}}), gold, 0.5);
}

// Long robe of the king with an ermine hem and front.
void drawRobe(QPainter &p, const Costume &c)
{
    QPainterPath robe;
    robe.moveTo(30, 52);
    robe.cubicTo(36, 47, 48, 47, 54, 52);
    robe.cubicTo(58, 74, 62, 100, 64, 118);
    robe.cubicTo(50, 122, 34, 122, 20, 118);
    robe.cubicTo(22, 100, 26, 74, 30, 52);
    robe.closeSubpath();
    fill(p, robe, c.main);
    p.save();
    p.setClipPath(robe);
    const QColor ermine(252, 252, 246);
    p.setPen(Qt::NoPen);
    p.setBrush(ermine);
    // The hem band and the front panel are clipped to the robe's shape.
    p.drawRect(QRectF(0, 111, 80, 12));
    p.drawPath(polygon({{38.5, 50}, {45.5, 50}, {47, 118}, {37, 118}}));
    p.setBrush(palette::ink);
    // The ermine tails run x = 23, 29 … 59 along the hem (7 marks) and y = 60, 69 … 105 down the
    // front (6 marks).
    for (qreal x = 23; x < 64; x += 6)
        p.drawRect(QRectF(x, 115, 1.2, 2.6));
    for (qreal y = 60; y < 110; y += 9)
        p.drawRect(QRectF(41.4, y, 1.2, 2.6));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(cosmeticPen(palette::ink, 1.0));
    p.drawPath(robe);
    // The panel's edges get ink lines because the clipped fill has no outline.
    p.drawLine(QPointF(38.5, 50), QPointF(37, 118));
    p.drawLine(QPointF(45.5, 50), QPointF(47, 118));
    // Ermine collar.
    fill(p, polygon({{31, 51}, {53, 51}, {49, 57}, {35, 57}}), QColor(252, 252, 246), 0.8);
}

void drawHead(QPainter &p, bool fullBeard)
{
    fill(p, ellipse({42, 41}, 7, 8), skin);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::ink);
    p.drawEllipse(QPointF(39.2, 40), 0.9, 0.9);
    p.drawEllipse(QPointF(44.8, 40), 0.9, 0.9);
    // Only drawKiraly passes true; the Alsó and the Felső get a moustache.
    if (fullBeard) {
        QPainterPath beard;
        beard.moveTo(35.2, 42);
        beard.cubicTo(35, 50, 38, 55, 42, 56);
        beard.cubicTo(46, 55, 49, 50, 48.8, 42);
        beard.cubicTo(46, 46, 38, 46, 35.2, 42);
        fill(p, beard, QColor(236, 236, 228), 0.8);
    } else {
        // Moustache.
        p.setPen(QPen(hair, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(39, 44.5), QPointF(42, 43.6));
        p.drawLine(QPointF(45, 44.5), QPointF(42, 43.6));
    }
}

// Broad brimmed hat, tilted, with a long curling plume.
void drawPlumedHat(QPainter &p, const Costume &c)
{
    // The plume is drawn first so the brim and the crown cover its root.
    QPainterPath plume;
    plume.moveTo(46, 32);
    plume.cubicTo(50, 20, 60, 14, 66, 20);
    plume.cubicTo(60, 18, 54, 24, 50, 33);
    plume.closeSubpath();
    fill(p, plume, c.plume, 0.8);
    fill(p, ellipse({42, 34}, 13, 3.4), c.hat);
    QPainterPath crown;
    crown.moveTo(35, 34);
    crown.cubicTo(35, 25, 49, 25, 49, 34);
    crown.closeSubpath();
    fill(p, crown, c.hat);
}

// Low cap with a short feather.
void drawCap(QPainter &p, const Costume &c)
{
    QPainterPath feather;
    feather.moveTo(36, 32);
    feather.cubicTo(30, 26, 26, 22, 24, 24);
    feather.cubicTo(28, 28, 31, 31, 34, 34);
    feather.closeSubpath();
    fill(p, feather, c.plume, 0.8);
    QPainterPath cap;
    cap.moveTo(33, 36);
    cap.cubicTo(31, 28, 52, 27, 51, 36);
    cap.closeSubpath();
    fill(p, cap, c.hat);
}

void drawCrown(QPainter &p)
{
    // A seven-point outline with three peaks, at x 33, 42 and 51.
    QPainterPath crown = polygon({{34, 35}, {33, 24}, {37, 29}, {42, 21}, {47, 29}, {51, 24}, {50, 35}});
    fill(p, crown, gold);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 30));
    p.drawEllipse(QPointF(42, 31), 1.6, 1.6);
    p.setBrush(QColor(40, 80, 200));
    p.drawEllipse(QPointF(37, 32), 1.2, 1.2);
    p.drawEllipse(QPointF(47, 32), 1.2, 1.2);
}

void drawAlso(QPainter &p, Card card, const Costume &c)
{
    drawGround(p);
    drawLegs(p, c);
    // A halberd over the left shoulder.
    p.setPen(QPen(QColor(120, 80, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The shaft is drawn before the doublet and the arms, so the left sleeve crosses over it.
    p.drawLine(QPointF(26, 116), QPointF(26, 40));
    fill(p, polygon({{26, 36}, {23, 42}, {22, 48}, {26, 46}, {29, 46}, {28, 40}}), QColor(200, 204, 210), 0.8);
    drawDoublet(p, c);
    drawArm(p, {33, 54}, {26, 66}, {26.5, 78}, c);
    drawArm(p, {51, 54}, {56, 70}, {57, 84}, c);
    drawHead(p, false);
    drawCap(p, c);
    // The Alsó's sign sits low at the right, spanning 50..74 across and 84..108 down.
    drawSuitSign(p, card.suit, QRectF(50, 84, 24, 24));
}

void drawFelso(QPainter &p, Card card, const Costume &c)
{
    drawGround(p);
    drawLegs(p, c);
    drawDoublet(p, c);
    drawArm(p, {33, 54}, {24, 64}, {32, 74}, c); // hand on hip
    // The right arm is raised to a hand at (63, 34), beside the sign at the top right.
    drawArm(p, {51, 54}, {62, 48}, {63, 34}, c);
    drawHead(p, false);
    drawPlumedHat(p, c);
    drawSuitSign(p, card.suit, QRectF(51, 5, 24, 24));
}

void drawKiraly(QPainter &p, Card card, const Costume &c)
{
    drawGround(p);
    // The Király has no legs; the robe reaches down to y 118.
    drawRobe(p, c);
    // Sceptre in the left hand.
    p.setPen(QPen(goldInk, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 90), QPointF(22, 52));
    p.setPen(QPen(gold, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 90), QPointF(22, 52));
    fill(p, ellipse({22, 50}, 2.6, 2.6), gold, 0.8);
    // The arms come after the sceptre, so the left hand at (23.5, 76) covers the rod.
    drawArm(p, {32, 55}, {26, 66}, {23.5, 76}, c);
    drawArm(p, {52, 55}, {58, 66}, {55, 78}, c);
    drawHead(p, true);
    drawCrown(p);
    drawSuitSign(p, card.suit, QRectF(54, 6, 21, 21));
}

QString letterOf(Rank rank)
{
    switch (rank) {
    case Rank::Also: return "A";
    case Rank::Felso: return "F";
    // Every rank other than Also and Felso gets "K".
    default: return "K";
    }
}

} // namespace

void drawFigureCard(QPainter &painter, Card card)
{
    const Costume costume = costumeOf(card.suit, card.rank);
    // The default branch draws the Király for any rank that is neither Also nor Felso.
    switch (card.rank) {
    case Rank::Also: drawAlso(painter, card, costume); break;
    case Rank::Felso: drawFelso(painter, card, costume); break;
    default: drawKiraly(painter, card, costume); break;
    }
    // The corner index is drawn last, over the figure.
    drawCornerIndex(painter, letterOf(card.rank), card.suit);
}
