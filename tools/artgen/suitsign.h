#pragma once
#include <QPainter>
#include <QRectF>

// The four suits in card-code order.
enum class Suit { Makk, Piros, Tok, Zold };

inline constexpr Suit allSuits[] = {Suit::Makk, Suit::Piros, Suit::Tok, Suit::Zold};

// Draws the suit sign filling box (kept square, centred). Small signs drop the fine detail
// that would only turn to mud when shrunk.
void drawSuitSign(QPainter &painter, Suit suit, const QRectF &box);

// The sign's main colour, used for costumes and decorations that belong to the suit.
QColor suitColour(Suit suit);
