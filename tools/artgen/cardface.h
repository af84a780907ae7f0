#pragma once
#include "suitsign.h"

#include <QImage>
#include <QString>

inline constexpr int cardWidth = 80;
inline constexpr int cardHeight = 131;

// Ranks in card-code order, weakest first.
enum class Rank { Seven, Eight, Nine, Ten, Also, Felso, Kiraly, Asz };

struct Card {
    Suit suit;
    Rank rank;
};

// Card codes 1..32: eight ranks of Makk, then Piros, Tök and Zöld.
Card cardOfCode(int code);

// The face of a card, 80 x 131, white, its outermost pixel ring left plain white
// because the game draws its black frame there.
QImage drawCardFace(Card card);

// A corner index for the figures: the rank's letter above a small suit sign, so that a
// figure is named even where only the top of the card shows in a fan.
void drawCornerIndex(QPainter &painter, const QString &letter, Suit suit);
