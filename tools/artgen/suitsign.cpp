/*
 * Draws the four suit signs as vector paths designed in a 100-unit square and scaled to the
 * caller's box. drawSuitSign fits the largest centred square into the box, then moves and scales
 * the painter so each draw function works in design units, and restores the painter afterwards. A
 * SignStyle carries that scale: its detailed() test switches on the glosses, serration, side veins
 * and finer lattice, and its outline widths are clamped so strokes neither vanish nor swell.
 * suitColour returns the same fill colours the signs are painted with.
 */
#include "suitsign.h"

#include "canvas.h"
#include "palette.h"

#include <QPainterPath>
#include <QtMath>

// Every sign is designed in a 100 x 100 box and scaled to the requested box.
namespace {

// The scale from design units to pixels: pixelsPerUnit is the box side divided by 100.
struct SignStyle {
    qreal pixelsPerUnit;
    // Detail is drawn once the sign is at least 26 pixels across: a 20-pixel box gives 0.2 per
    // unit, 20 < 26, so a plain sign; a 30-pixel box gives 30, so detail.
    bool detailed() const { return pixelsPerUnit * 100 >= 26; }
    // Outline width is 4 design units at this scale, held between 0.8 and 2.0: at 0.3 per unit it
    // is 1.2; at 1.0 per unit 4.0 is clamped to 2.0.
    qreal outline() const { return qBound(0.8, pixelsPerUnit * 4.0, 2.0); }
    // The width for veins, lattice lines and the bell's band: 2.5 units, held between 0.6 and 1.3.
    qreal fine() const { return qBound(0.6, pixelsPerUnit * 2.5, 1.3); }
};

// Each sign's fills and ink; suitColour returns the main fill of each suit.
const QColor acornNut{214, 142, 52};
const QColor acornNutLight{243, 196, 118};
const QColor acornCup{112, 62, 24};
const QColor acornCupLight{168, 110, 52};
const QColor acornInk{64, 32, 8};
const QColor heartRed{214, 28, 36};
const QColor heartInk{96, 0, 6};
const QColor bellGold{244, 192, 32};
const QColor bellLight{255, 236, 150};
const QColor bellInk{110, 58, 0};
const QColor bellRed{204, 36, 30};
const QColor leafGreen{46, 150, 52};
const QColor leafLight{120, 196, 96};
const QColor leafInk{8, 70, 16};

// Symmetric about x = 50, with the point at the bottom (50, 94) and the dip between the lobes at
// (50, 22).
QPainterPath heartPath()
{
    QPainterPath p;
    p.moveTo(50, 94);
    p.cubicTo(22, 72, 3, 54, 4, 31);
    p.cubicTo(5, 13, 20, 4, 33, 5);
    p.cubicTo(43, 6, 48, 13, 50, 22);
    p.cubicTo(52, 13, 57, 6, 67, 5);
    p.cubicTo(80, 4, 95, 13, 96, 31);
    p.cubicTo(97, 54, 78, 72, 50, 94);
    p.closeSubpath();
    return p;
}

void drawHeart(QPainter &p, const SignStyle &s)
{
    const QPainterPath heart = heartPath();
    p.setPen(cosmeticPen(heartInk, s.outline()));
    p.setBrush(heartRed);
    p.drawPath(heart);
    if (s.detailed()) {
        // A soft gloss on the upper left lobe, as the stencilled cards have.
        p.setPen(Qt::NoPen);
        // The gloss has no outline and sits inside the left lobe, so it is painted after the heart
        // and its outline.
        p.setBrush(QColor(255, 150, 150));
        QPainterPath gloss;
        gloss.moveTo(16, 36);
        gloss.cubicTo(14, 22, 22, 14, 32, 14);
        gloss.cubicTo(24, 18, 20, 26, 22, 38);
        gloss.closeSubpath();
        p.drawPath(gloss);
    }
}

// The smooth leaf outline: point at the top, two round lobes by the stem.
QPainterPath leafOutline()
{
    // Starts at the tip and runs round clockwise, so by symmetry half its length ends at the stem
    // notch (50, 71); serrated relies on that midpoint.
    QPainterPath p;
    p.moveTo(50, 3);
    p.cubicTo(64, 18, 92, 32, 93, 56);
    p.cubicTo(94, 72, 80, 82, 66, 80);
    p.cubicTo(58, 79, 53, 75, 50, 71);
    p.cubicTo(47, 75, 42, 79, 34, 80);
    p.cubicTo(20, 82, 6, 72, 7, 56);
    p.cubicTo(8, 32, 36, 18, 50, 3);
    p.closeSubpath();
    return p;
}

// Saw teeth along the outline, leaving the point and the notch at the stem smooth.
QPainterPath serrated(const QPainterPath &outline, int teeth, qreal depth)
{
    // Samples the outline at 2 * teeth + 1 evenly spaced length fractions and joins them with
    // straight lines; every odd sample is pushed out by depth, so each pair of samples makes one
    // tooth. With 22 teeth there are 44 steps and 45 points. Samples within 0.04 of either end, or
    // within 0.06 of the middle, stay on the outline, which keeps the tip and the stem notch
    // smooth.
    QPainterPath p;
    const int steps = teeth * 2;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        QPointF pt = outline.pointAtPercent(qMin(t, 1.0));
        const bool nearTipOrStem = t < 0.04 || t > 0.96 || qAbs(t - 0.5) < 0.06;
        if (i % 2 == 1 && !nearTipOrStem) {
            const qreal angle = qDegreesToRadians(outline.angleAtPercent(t));
            // Outward normal of a clockwise outline in y-down coordinates.
            pt += QPointF(qSin(angle), qCos(angle)) * depth;
        }
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

void drawLeaf(QPainter &p, const SignStyle &s)
{
    // The stem is drawn before the leaf so the leaf covers its upper end. It is stroked twice,
    // thick ink and then thinner green, to give an outlined stroke; these widths are design units
    // and scale with the sign.
    QPainterPath stem;
    stem.moveTo(50, 70);
    stem.cubicTo(51, 82, 53, 90, 58, 98);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(leafInk, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    p.setPen(QPen(leafGreen.darker(120), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);

    // At detail size the leaf gets 22 teeth, 3.5 design units deep; small leaves keep the smooth
    // outline.
    const QPainterPath leaf = s.detailed() ? serrated(leafOutline(), 22, 3.5) : leafOutline();
    p.setPen(cosmeticPen(leafInk, s.outline()));
    p.setBrush(leafGreen);
    p.drawPath(leaf);

    // Lighter half, as the leaf is lit from the left.
    p.save();
    // Clipping to the leaf keeps the left-half rectangle on the leaf only; restore() drops the
    // clip again.
    p.setClipPath(leaf);
    p.setPen(Qt::NoPen);
    p.setBrush(leafLight);
    p.drawRect(QRectF(0, 0, 50, 100));
    p.restore();
    // The outline is stroked again because the light fill covered the inner half of the first
    // stroke on the left.
    p.setBrush(Qt::NoBrush);
    p.setPen(cosmeticPen(leafInk, s.outline()));
    p.drawPath(leaf);

    // Veins: the midrib and pairs of side veins.
    p.setPen(cosmeticPen(leafInk, s.fine()));
    p.drawLine(QPointF(50, 71), QPointF(50, 12));
    if (s.detailed()) {
        for (qreal y : {22.0, 36.0, 50.0, 63.0}) {
            // Side veins start 6 units below y and rise 2 above it, outward; the top pair reaches
            // only 14 units because the leaf narrows towards the tip.
            const qreal reach = y < 30 ? 14 : 26;
            p.drawLine(QPointF(50, y + 6), QPointF(50 - reach, y - 2));
            p.drawLine(QPointF(50, y + 6), QPointF(50 + reach, y - 2));
        }
    }
}

// Stem, nut, then cup: the cup comes last so it covers the nut's top edge at y = 42 and the stem's
// base.
void drawAcorn(QPainter &p, const SignStyle &s)
{
    // Stem with a little curl.
    QPainterPath stem;
    stem.moveTo(50, 20);
    stem.cubicTo(49, 12, 52, 6, 58, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(acornInk, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);

    QPainterPath nut;
    nut.moveTo(24, 42);
    nut.cubicTo(21, 68, 35, 88, 50, 97);
    nut.cubicTo(65, 88, 79, 68, 76, 42);
    nut.closeSubpath();
    p.setPen(cosmeticPen(acornInk, s.outline()));
    p.setBrush(acornNut);
    p.drawPath(nut);
    if (s.detailed()) {
        p.setPen(Qt::NoPen);
        p.setBrush(acornNutLight);
        QPainterPath gloss;
        gloss.moveTo(32, 48);
        gloss.cubicTo(31, 64, 37, 76, 45, 84);
        gloss.cubicTo(40, 72, 38, 60, 40, 48);
        gloss.closeSubpath();
        p.drawPath(gloss);
    }

    QPainterPath cup;
    cup.moveTo(15, 46);
    cup.cubicTo(12, 26, 30, 15, 50, 15);
    cup.cubicTo(70, 15, 88, 26, 85, 46);
    cup.cubicTo(62, 52, 38, 52, 15, 46);
    cup.closeSubpath();
    p.setPen(cosmeticPen(acornInk, s.outline()));
    p.setBrush(acornCup);
    p.drawPath(cup);

    // The cup's scales: a diagonal lattice of light lines.
    p.save();
    p.setClipPath(cup);
    // Lattice lines are drawn thinner on small signs.
    p.setPen(cosmeticPen(acornCupLight, s.detailed() ? s.fine() : s.fine() * 0.8));
    const qreal step = s.detailed() ? 8 : 12;
    // With x from -40 to 140 and diagonals 45 units wide, both directions of line cover the whole
    // cup (x 15 to 85) inside the clip.
    for (qreal x = -40; x < 140; x += step) {
        p.drawLine(QPointF(x, 10), QPointF(x + 45, 55));
        p.drawLine(QPointF(x, 10), QPointF(x - 45, 55));
    }
    p.restore();
    // After the clip is gone, the cup is outlined again over the ends of the lattice lines.
    p.setBrush(Qt::NoBrush);
    p.setPen(cosmeticPen(acornInk, s.outline()));
    p.drawPath(cup);
}

void drawBell(QPainter &p, const SignStyle &s)
{
    // The loop on top.
    p.setBrush(Qt::NoBrush);
    // The loop is stroked twice, a 9-unit ink ring under a 4-unit gold one, before the ball, so
    // the ball covers its lower part.
    p.setPen(QPen(bellInk, 9));
    p.drawEllipse(QPointF(50, 11), 7.5, 7.5);
    p.setPen(QPen(bellGold, 4));
    p.drawEllipse(QPointF(50, 11), 7.5, 7.5);

    const QRectF ball(12, 18, 76, 78);
    p.setPen(cosmeticPen(bellInk, s.outline()));
    p.setBrush(bellGold);
    p.drawEllipse(ball);

    QPainterPath ballPath;
    ballPath.addEllipse(ball);
    p.save();
    // Clipping to the ball keeps the red cap, the band and the highlight inside it.
    p.setClipPath(ballPath);
    p.setPen(Qt::NoPen);
    // Red cap around the loop and a red band round the middle.
    p.setBrush(bellRed);
    p.drawEllipse(QRectF(34, 13, 32, 16));
    QPainterPath band;
    // The band runs from 0 to 100, wider than the ball, so the clip gives its ends; it dips to its
    // lowest under the centre.
    band.moveTo(0, 44);
    band.quadTo(50, 58, 100, 44);
    band.lineTo(100, 54);
    band.quadTo(50, 68, 0, 54);
    band.closeSubpath();
    p.drawPath(band);
    if (s.detailed()) {
        p.setBrush(bellLight);
        p.drawEllipse(QRectF(24, 26, 16, 11));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(cosmeticPen(bellInk, s.fine()));
    p.drawPath(band);
    p.restore();

    // The slot: two holes joined by a slit, and a slit down to the bottom.
    p.setPen(QPen(bellInk, s.detailed() ? 5 : 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(31, 76), QPointF(69, 76));
    p.drawLine(QPointF(50, 76), QPointF(50, 95));
    p.setPen(Qt::NoPen);
    p.setBrush(bellInk);
    p.drawEllipse(QPointF(30, 76), 6, 6);
    p.drawEllipse(QPointF(70, 76), 6, 6);

    p.setBrush(Qt::NoBrush);
    p.setPen(cosmeticPen(bellInk, s.outline()));
    // The ball's outline is drawn last, over the edges of the cap and the band.
    p.drawEllipse(ball);
}

} // namespace

void drawSuitSign(QPainter &painter, Suit suit, const QRectF &box)
{
    // The sign is the largest square that fits: a 40 x 60 box at (0, 0) gives side 40, a
    // translation to (0, 10) and a scale of 0.4.
    const qreal side = qMin(box.width(), box.height());
    const SignStyle style{side / 100.0};
    painter.save();
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(style.pixelsPerUnit, style.pixelsPerUnit);
    switch (suit) {
    case Suit::Makk: drawAcorn(painter, style); break;
    case Suit::Piros: drawHeart(painter, style); break;
    case Suit::Tok: drawBell(painter, style); break;
    case Suit::Zold: drawLeaf(painter, style); break;
    }
    painter.restore();
}

QColor suitColour(Suit suit)
{
    switch (suit) {
    case Suit::Makk: return acornNut;
    case Suit::Piros: return heartRed;
    case Suit::Tok: return bellGold;
    case Suit::Zold: return leafGreen;
    }
    // Reached only by a value outside the four enumerators.
    return palette::ink;
}
