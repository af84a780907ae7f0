/*
 * Card backs built from a BackStyle: a white rounded card on the corner colour, an inner field
 * with a diamond lattice and studs clipped to it, and outlines around both. The three style
 * functions list their values in field order: corner, field, lines, studs, margin, radius, mesh.
 */
#include "cardback.h"

#include "canvas.h"
#include "palette.h"

#include <QPainterPath>

QImage drawCardBack(QSize size, const BackStyle &style)
{
    QImage image = makeCanvas(size.width(), size.height(), style.corner);
    SmoothPainter p(&image);
    // Inset by half a pixel so the one-pixel outline falls on whole pixels.
    const QRectF card(0.5, 0.5, size.width() - 1, size.height() - 1);
    p.setPen(cosmeticPen(style.lines.darker(140), 1.0));
    p.setBrush(palette::white);
    p.drawRoundedRect(card, style.radius, style.radius);

    const QRectF field = card.adjusted(style.margin, style.margin, -style.margin, -style.margin);
    QPainterPath fieldPath;
    fieldPath.addRoundedRect(field, style.radius * 0.5, style.radius * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(style.field);
    p.drawPath(fieldPath);

    // Diamond lattice centred on the card, so the pattern is symmetric both ways.
    p.save();
    p.setClipPath(fieldPath);
    const QPointF centre = field.center();
    // Diamonds are mesh wide and 1.5 × mesh tall; lines run through points a mesh apart on the
    // centre row and reach 60 meshes each way, so they cross the whole field.
    const qreal w = style.mesh, h = style.mesh * 1.5;
    p.setPen(cosmeticPen(style.lines, qMax(0.8, style.mesh / 8)));
    for (int k = -20; k <= 20; ++k) {
        const QPointF offset(k * w, 0);
        p.drawLine(centre + offset + QPointF(-60 * w, -60 * h), centre + offset + QPointF(60 * w, 60 * h));
        p.drawLine(centre + offset + QPointF(60 * w, -60 * h), centre + offset + QPointF(-60 * w, 60 * h));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(style.studs);
    // A stud in each diamond's middle, half a mesh right of a line crossing.
    for (int i = -12; i <= 12; ++i)
        for (int j = -12; j <= 12; ++j)
            p.drawEllipse(centre + QPointF(i * w + w / 2, j * h), w / 6, w / 6);
    p.restore();

    p.setBrush(Qt::NoBrush);
    // The field outline is drawn last, over the lattice ends.
    p.setPen(cosmeticPen(style.lines.darker(130), 1.0));
    p.drawPath(fieldPath);
    return image;
}

BackStyle greyBlueBack()
{
    return {palette::backCorner, QColor(122, 140, 172), QColor(74, 90, 126), QColor(206, 214, 232), 4, 5, 10};
}

BackStyle smallBack()
{
    return {palette::teal, QColor(122, 140, 172), QColor(74, 90, 126), QColor(206, 214, 232), 2.5, 3, 6};
}

BackStyle darkBlueBack()
{
    return {palette::teal, QColor(28, 46, 120), QColor(12, 22, 70), QColor(96, 126, 200), 4, 5, 10};
}
