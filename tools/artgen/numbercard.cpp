/*
 * Lays out a number card: the rank's Roman numeral is scaled into a band across the top, then one
 * suit sign is drawn per pip, centred on positions chosen per rank in three columns.
 */
#include "numbercard.h"

#include "palette.h"

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QVector>

namespace {

constexpr qreal pipSize = 20;
constexpr qreal leftColumn = 19, middleColumn = 40, rightColumn = 61;

QString numeralOf(Rank rank)
{
    switch (rank) {
    case Rank::Seven: return "VII";
    case Rank::Eight: return "VIII";
    case Rank::Nine: return "IX";
    default: return "X";
    }
}

// Each outer row gives two pips and each middle row gives one, so the counts are 3×2+1=7, 3×2+2=8,
// 3×2+3=9 and 4×2+2=10.
QVector<QPointF> pipCentres(Rank rank)
{
    // Rows of the two outer columns, then the middle column.
    QVector<qreal> outer, middle;
    switch (rank) {
    case Rank::Seven: outer = {47, 81, 115}; middle = {81}; break;
    case Rank::Eight: outer = {47, 81, 115}; middle = {64, 98}; break;
    case Rank::Nine: outer = {47, 81, 115}; middle = {47, 81, 115}; break;
    // The middle pips of the ten sit halfway between outer rows: (46 + 69) / 2 = 57.5 and (92 +
    // 115) / 2 = 103.5.
    default: outer = {46, 69, 92, 115}; middle = {57.5, 103.5}; break;
    }
    QVector<QPointF> centres;
    for (qreal y : outer)
        centres << QPointF(leftColumn, y) << QPointF(rightColumn, y);
    for (qreal y : middle)
        centres << QPointF(middleColumn, y);
    return centres;
}

void drawRomanNumeral(QPainter &painter, const QString &numeral, const QRectF &box)
{
    QFont font("DejaVu Serif");
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath text;
    text.addText(0, 0, font, numeral);
    const QRectF bounds = text.boundingRect();
    // A single scale fits the numeral to whichever side of the box it reaches first, so its shape
    // is never stretched.
    const qreal scale = qMin(box.width() / bounds.width(), box.height() / bounds.height());
    painter.save();
    painter.translate(box.center());
    painter.scale(scale, scale);
    // Read from the bottom up: the text's centre moves to the origin, is scaled, and then moves to
    // the box's centre.
    painter.translate(-bounds.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::ink);
    painter.drawPath(text);
    painter.restore();
}

} // namespace

void drawNumberCard(QPainter &painter, Card card)
{
    drawRomanNumeral(painter, numeralOf(card.rank), QRectF(6, 5, 68, 23));
    for (const QPointF &centre : pipCentres(card.rank))
        drawSuitSign(painter, card.suit, QRectF(centre - QPointF(pipSize / 2, pipSize / 2), QSizeF(pipSize, pipSize)));
}
