/*
 * The acorn icon kept as a list of filled and outlined paths in a 100 × 100 design, drawn by
 * renderAcornIcon into a raster of any size and written by acornIconSvg as SVG path elements. Both
 * walk acornShapes in the same order, so the painted layers match. Lines that are only centre
 * lines are turned into filled outlines first, so every shape is a plain path with a fill, a
 * stroke or both.
 */
#include "acornicon.h"

#include "canvas.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QString>
#include <QVector>

namespace {

// Room around the 100 x 100 drawing so the outlines are not cut at the picture's edge.
constexpr qreal iconMargin = 3;

// One layer: an invalid fill means no brush, an invalid stroke no pen.
struct Shape {
    QPainterPath path;
    QColor fill;
    QColor stroke;      // invalid for none
    qreal strokeWidth;  // in units of the 100 x 100 design
};

// Turns a centre line into the closed outline of a round-ended stroke, so it can be filled and
// exported like any other shape; simplified merges the overlapping pieces.
QPainterPath strokeOf(const QPainterPath &centreLine, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centreLine).simplified();
}

// Order is paint order: leaf and vein, stem, nut and gloss, then the cup fill, its lattice and
// last the cup outline over the lattice.
QVector<Shape> acornShapes()
{
    const QColor ink(60, 30, 6);
    QVector<Shape> shapes;

    QPainterPath leaf;
    leaf.moveTo(54, 20);
    leaf.cubicTo(62, 6, 74, 6, 78, 2);
    leaf.cubicTo(80, 10, 92, 8, 90, 18);
    leaf.cubicTo(98, 22, 92, 30, 88, 32);
    leaf.cubicTo(94, 40, 84, 42, 78, 40);
    leaf.cubicTo(72, 44, 64, 36, 60, 30);
    leaf.closeSubpath();
    shapes.push_back({leaf, QColor(64, 150, 52), ink, 3});
    QPainterPath vein;
    vein.moveTo(56, 22);
    vein.cubicTo(66, 20, 76, 14, 84, 10);
    shapes.push_back({strokeOf(vein, 2.5), QColor(30, 90, 30), QColor(), 0});

    QPainterPath stem;
    stem.moveTo(50, 24);
    stem.cubicTo(49, 14, 52, 8, 58, 5);
    shapes.push_back({strokeOf(stem, 8), QColor(92, 52, 18), ink, 2});

    QPainterPath nut;
    nut.moveTo(22, 44);
    nut.cubicTo(18, 72, 34, 90, 50, 98);
    nut.cubicTo(66, 90, 82, 72, 78, 44);
    nut.closeSubpath();
    shapes.push_back({nut, QColor(218, 146, 54), ink, 4});
    QPainterPath gloss;
    gloss.moveTo(31, 50);
    gloss.cubicTo(30, 66, 36, 78, 45, 86);
    gloss.cubicTo(40, 74, 37, 62, 39, 50);
    gloss.closeSubpath();
    shapes.push_back({gloss, QColor(246, 202, 128), QColor(), 0});

    QPainterPath cup;
    cup.moveTo(12, 48);
    cup.cubicTo(9, 27, 29, 17, 50, 17);
    cup.cubicTo(71, 17, 91, 27, 88, 48);
    cup.cubicTo(63, 55, 37, 55, 12, 48);
    cup.closeSubpath();
    shapes.push_back({cup, QColor(112, 62, 24), QColor(), 0});
    QPainterPath lattice;
    // Diagonals both ways every 11 units from x −40 to 140, wider than the cup, so the cut pattern
    // covers all of it.
    for (qreal x = -40; x < 140; x += 11) {
        lattice.moveTo(x, 12);
        lattice.lineTo(x + 45, 57);
        lattice.moveTo(x, 12);
        lattice.lineTo(x - 45, 57);
    }
    // Intersecting with the cup keeps only the part of the lattice inside the cup.
    shapes.push_back({strokeOf(lattice, 2.6).intersected(cup), QColor(172, 114, 56), QColor(), 0});
    // The same cup path again, stroke only, on top of the lattice.
    shapes.push_back({cup, QColor(), ink, 4});
    return shapes;
}

QString svgNumber(qreal value)
{
    // Two decimals with trailing zeros and a bare point removed: 3.50 gives "3.5", 4.00 gives "4",
    // and −0.001 gives "-0", turned into "0".
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? "0" : text;
}

QString svgPathData(const QPainterPath &path)
{
    QString d;
    QPointF subpathStart;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString point = svgNumber(e.x) + ' ' + svgNumber(e.y);
        if (e.isMoveTo()) {
            d += "M" + point;
            // Kept to tell whether the subpath returns to its start.
            subpathStart = e;
        } else if (e.isLineTo()) {
            d += " L" + point;
        } else if (e.isCurveTo()) {
            // A curve is stored as its first control point followed by two data elements, the
            // second control point and the end; the loop then skips those two.
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            d += " C" + point + ' ' + svgNumber(c2.x) + ' ' + svgNumber(c2.y) + ' ' + svgNumber(end.x) + ' ' +
                 svgNumber(end.y);
            i += 2;
        }
        // A subpath that ends on its starting point is closed with Z.
        const bool subpathEnds = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
        if (subpathEnds && QPointF(path.elementAt(i)) == subpathStart)
            d += " Z";
    }
    return d;
}

} // namespace

QImage renderAcornIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    SmoothPainter p(&image);
    // 106 design units (100 plus the margin on each side) span the image; the translation puts the
    // design's 0,0 inside the margin.
    p.scale(size / (100.0 + 2 * iconMargin), size / (100.0 + 2 * iconMargin));
    p.translate(iconMargin, iconMargin);
    for (const Shape &shape : acornShapes()) {
        p.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : Qt::NoBrush);
        if (shape.stroke.isValid())
            p.setPen(QPen(shape.stroke, shape.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            p.setPen(Qt::NoPen);
        p.drawPath(shape.path);
    }
    p.end();
    // Painted premultiplied, returned as plain ARGB32.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray acornIconSvg()
{
    // A viewBox of −3 −3 106 106, the same margin as the raster.
    const QString origin = svgNumber(-iconMargin), extent = svgNumber(100 + 2 * iconMargin);
    QString svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"" + origin + ' ' +
                  origin + ' ' + extent + ' ' + extent + "\">\n";
    for (const Shape &shape : acornShapes()) {
        svg += "  <path d=\"" + svgPathData(shape.path) + "\" fill=\"" +
               (shape.fill.isValid() ? shape.fill.name() : QString("none")) + "\"";
        if (shape.stroke.isValid())
            svg += " stroke=\"" + shape.stroke.name() + "\" stroke-width=\"" + svgNumber(shape.strokeWidth) +
                   "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
        svg += "/>\n";
    }
    svg += "</svg>\n";
    return svg.toUtf8();
}
