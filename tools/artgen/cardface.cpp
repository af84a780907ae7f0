/*
 * Card faces for codes 1..32: cardOfCode splits a code into suit and rank, and drawCardFace hands
 * the rank to the number, figure or ace drawing before whitening the edge ring.
 */
#include "cardface.h"

#include "acecard.h"
#include "canvas.h"
#include "figurecard.h"
#include "numbercard.h"
#include "palette.h"

#include <QFont>
#include <QPainterPath>

Card cardOfCode(int code)
{
    // E.g. code 10 gives suit index 1, Piros, and rank index 1, an Eight.
    return Card{allSuits[(code - 1) / 8], static_cast<Rank>((code - 1) % 8)};
}

QImage drawCardFace(Card card)
{
    QImage face = makeCanvas(cardWidth, cardHeight, palette::white);
    {
        SmoothPainter painter(&face);
        switch (card.rank) {
        case Rank::Seven:
        case Rank::Eight:
        case Rank::Nine:
        case Rank::Ten: drawNumberCard(painter, card); break;
        case Rank::Also:
        case Rank::Felso:
        case Rank::Kiraly: drawFigureCard(painter, card); break;
        case Rank::Asz: drawAceCard(painter, card.suit); break;
        }
        // Whatever strays to the edge gives way to the frame the game draws.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(palette::white);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, cardWidth - 1, cardHeight - 1);
    }
    return face;
}

void drawCornerIndex(QPainter &painter, const QString &letter, Suit suit)
{
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(18);
    QPainterPath text;
    text.addText(0, 0, font, letter);
    const QRectF bounds = text.boundingRect();
    // Centres the letter on x 11 with its top at y 3, above the sign.
    const QPointF origin(11 - bounds.center().x(), 3 - bounds.top());
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::ink);
    painter.drawPath(text.translated(origin));
    drawSuitSign(painter, suit, QRectF(3, 21, 16, 16));
}
