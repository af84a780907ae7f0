/*
 * Draws the pictures for the window's controls, each on a new canvas filled with the colour that
 * picture is keyed on. Shapes are built as paths in fixed pixel coordinates. The arrow rotates one
 * downward design, the logo fits a text path into a target box, and the hand glyphs pass different
 * boxes and directions to drawPointingHand. Each function returns its own image and shares no
 * state with the others.
 */
#include "controls.h"

#include "canvas.h"
#include "palette.h"
#include "pointinghand.h"
#include "suitsign.h"

#include <QFont>
#include <QPainterPath>
#include <QPainterPathStroker>

QImage drawSmile(bool won)
{
    // Matches the keys used for the two faces on the contact sheet: light teal for the win face,
    // teal for the lose face.
    QImage image = makeCanvas(32, 32, won ? palette::lightTeal : palette::teal);
    SmoothPainter p(&image);
    p.setPen(cosmeticPen(palette::ink, 1.4));
    p.setBrush(QColor(255, 222, 0));
    p.drawEllipse(QPointF(16, 15.5), 13.5, 13.5);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::ink);
    p.drawEllipse(QRectF(9.5, 8.5, 3.6, 5.5));
    p.drawEllipse(QRectF(18.9, 8.5, 3.6, 5.5));
    if (won) {
        QPainterPath mouth;
        mouth.moveTo(8, 17.5);
        // The curve dips from the corners to control points at y 27. Closing it back across the
        // top makes a filled open mouth.
        mouth.cubicTo(9, 27, 23, 27, 24, 17.5);
        mouth.closeSubpath();
        p.setPen(cosmeticPen(palette::ink, 1.2));
        p.setBrush(QColor(210, 20, 20));
        p.drawPath(mouth);
    } else {
        p.setPen(cosmeticPen(palette::ink, 2.0));
        p.drawLine(QPointF(10, 21), QPointF(22, 21));
    }
    return image;
}

QImage drawTurnArrow(Heading heading)
{
    QImage image = makeCanvas(32, 32, palette::teal);
    SmoothPainter p(&image);
    // Designed pointing down; turned about the picture's centre.
    QPainterPath arrow;
    arrow.addPolygon(QPolygonF({{10, 2}, {20, 2}, {20, 14}, {27, 14}, {15, 27}, {3, 14}, {10, 14}}));
    arrow.closeSubpath();
    // Indexed in Heading's order: Down, Right, Up, Left. With y pointing down, -90 turns the
    // downward tip to the right and 90 turns it to the left.
    const int turns[] = {0, -90, 180, 90};
    // Rotates about (15.5, 15.5), the centre of a 32-pixel grid.
    p.translate(15.5, 15.5);
    p.rotate(turns[static_cast<int>(heading)]);
    p.translate(-15.5, -15.5);
    // The shadow falls down and to the right whichever way the arrow points.
    const QTransform back = p.transform().inverted();
    // Maps a screen offset of (3, 3) back into the arrow's rotated space, so the shadow always
    // lands 3 px right and 3 px down on the image. For Up (180 degrees), the shift works out to
    // (-3, -3) in design space.
    const QPointF shadowShift = back.map(QPointF(18.5, 18.5)) - back.map(QPointF(15.5, 15.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    // The shadow is drawn first so the green arrow covers all of it except the offset edge.
    p.drawPath(arrow.translated(shadowShift));
    p.setPen(cosmeticPen(QColor(0, 90, 0), 1.0));
    p.setBrush(QColor(0, 210, 40));
    p.drawPath(arrow);
    p.setPen(cosmeticPen(QColor(150, 255, 150), 1.0));
    // The highlight is drawn in design coordinates, so it rotates with the arrow.
    p.drawLine(QPointF(12, 4), QPointF(12, 15));
    return image;
}

QImage drawLogo()
{
    QImage image = makeCanvas(178, 79, palette::teal);
    SmoothPainter p(&image);
    // Italic serif letters leaned further and joined by a swash read as handwriting.
    QFont font("DejaVu Serif");
    font.setItalic(true);
    font.setPixelSize(100);
    font.setLetterSpacing(QFont::PercentageSpacing, 92);
    QPainterPath letters;
    letters.addText(0, 0, font, "Kebda");
    QPainterPathStroker thicken;
    thicken.setWidth(2.5);
    thicken.setJoinStyle(Qt::RoundJoin);
    // Uniting the glyphs with a 2.5-wide stroke of themselves thickens each letter by about 1.25
    // px per side. Text sits above a baseline at y 0, where y is negative, so x' = x - 0.18y moves
    // the tops to the right.
    const QPainterPath text = QTransform().shear(-0.18, 0).map(letters.united(thicken.createStroke(letters)));
    // Fit the word with room for the shadow and the flourish under it.
    const QRectF bounds = text.boundingRect();
    const QRectF target(8, 5, 158, 54);
    // A single scale, the smaller of the two ratios, fits the whole word into 158 x 54 without
    // distortion. For example, bounds of 400 x 100 give min(0.395, 0.54), so the width limits the
    // fit.
    const qreal scale = qMin(target.width() / bounds.width(), target.height() / bounds.height());
    QTransform fit;
    fit.translate(target.center().x(), target.center().y());
    fit.scale(scale, scale);
    // Read from the bottom up: the word's centre moves to the origin, is scaled, and then moves to
    // the target's centre.
    fit.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath word = fit.map(text);

    QPainterPath flourish;
    flourish.moveTo(10, 68);
    flourish.cubicTo(50, 56, 112, 76, 168, 58);
    // The second curve returns to the start point (10, 68) along a slightly different line,
    // closing a thin swash.
    flourish.cubicTo(122, 72, 56, 66, 10, 68);
    flourish.closeSubpath();

    const QColor shadow(8, 24, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    // The shadow is offset by (3, 3) and drawn before the red word and swash so they sit on top of
    // it.
    p.drawPath(word.translated(3, 3));
    p.drawPath(flourish.translated(3, 3));
    const QColor darkRed(150, 8, 16);
    p.setPen(cosmeticPen(QColor(70, 0, 4), 1.0));
    p.setBrush(darkRed);
    p.drawPath(word);
    p.drawPath(flourish);
    return image;
}

QImage drawHintHand()
{
    QImage image = makeCanvas(19, 30, palette::lightTeal);
    SmoothPainter p(&image);
    drawPointingHand(p, QRectF(0, 0, 19, 30), Pointing::Down);
    return image;
}

QImage drawEmptyFrame()
{
    QImage image = makeCanvas(35, 35, palette::teal);
    QPainter p(&image);
    // Uses a plain painter with integer coordinates, so each line fills exactly one pixel row or
    // column. The top and left edges are two pixels light, and the bottom and right edges two
    // pixels dark.
    const QColor light(96, 200, 200), dark(0, 64, 64);
    p.setPen(light);
    p.drawLine(0, 0, 34, 0);
    p.drawLine(0, 0, 0, 34);
    p.drawLine(1, 1, 33, 1);
    p.drawLine(1, 1, 1, 33);
    p.setPen(dark);
    // The dark lines start at 1 and 2, so the light corner pixels such as (0, 34) are not painted
    // over.
    p.drawLine(1, 34, 34, 34);
    p.drawLine(34, 1, 34, 34);
    p.drawLine(2, 33, 33, 33);
    p.drawLine(33, 2, 33, 33);
    return image;
}

QImage drawStartGlyph()
{
    QImage image = makeCanvas(32, 32, palette::teal);
    SmoothPainter p(&image);
    // Acorn and heart above, leaf and bell below, as the four corners of a square.
    drawSuitSign(p, Suit::Makk, QRectF(0.5, 0.5, 15.5, 15.5));
    drawSuitSign(p, Suit::Piros, QRectF(16, 0.5, 15.5, 15.5));
    drawSuitSign(p, Suit::Zold, QRectF(0.5, 16, 15.5, 15.5));
    drawSuitSign(p, Suit::Tok, QRectF(16, 16, 15.5, 15.5));
    return image;
}

QImage drawPassGlyph()
{
    QImage image = makeCanvas(32, 22, palette::silver);
    SmoothPainter p(&image);
    // The right-pointing hand is fitted into a 30 x 20 box.
    drawPointingHand(p, QRectF(1, 1, 30, 20), Pointing::Right);
    return image;
}

QImage drawBuyGlyph()
{
    QImage image = makeCanvas(32, 32, palette::silver);
    SmoothPainter p(&image);
    drawPointingHand(p, QRectF(4, 1, 24, 30), Pointing::Down);
    return image;
}

QImage drawHelpGlyph()
{
    QImage image = makeCanvas(32, 32, palette::white);
    SmoothPainter p(&image);
    const QColor purple(120, 40, 160);
    // Pages showing at the bottom edge, then the cover.
    p.setPen(cosmeticPen(palette::ink, 1.0));
    p.setBrush(QColor(250, 246, 230));
    // The page block is offset 2 px right and 3 px down from the cover drawn next, so it shows
    // along the cover's right and bottom edges.
    p.drawRoundedRect(QRectF(6.5, 5.5, 21, 24), 1.5, 1.5);
    p.setBrush(purple);
    p.drawRoundedRect(QRectF(4.5, 2.5, 21, 24), 2, 2);
    p.setPen(cosmeticPen(purple.darker(160), 1.0));
    p.drawLine(QPointF(8, 3), QPointF(8, 26));

    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(21);
    QPainterPath mark;
    mark.addText(0, 0, font, "?");
    const QRectF bounds = mark.boundingRect();
    // Centres the mark's outline on (16.5, 14.5), in the area right of the spine line at x 8.
    mark.translate(QPointF(16.5, 14.5) - bounds.center());
    p.setPen(cosmeticPen(palette::ink, 1.0));
    p.setBrush(QColor(255, 230, 0));
    p.drawPath(mark);
    return image;
}
