#pragma once

#include "game/GameState.h"

#include <QImage>
#include <QRect>

namespace toolkit {
class Canvas;
}

namespace view {

class CardPictures;
class PaintWindow;

QRect ToQRect(const kebda::Rect& r);

// The window's paint handler: the opening picture before the first deal, the table after.
void OnPaint(PaintWindow& form, toolkit::Canvas& canvas);
// Two arches of cards with the logo between them.
void Nyitokep(PaintWindow& form, toolkit::Canvas& canvas);
// The whole table: trays, bevels, the computer hands, the score captions.
void ScrFresh(PaintWindow& form, toolkit::Canvas& canvas);
// A teal tray with a light upper-left and a dark lower-right bevel around R.
void DrawDeck(toolkit::Canvas& canvas, const kebda::Rect& r);
// A one-pixel bevel around a control's rectangle.
void Shadow(toolkit::Canvas& canvas, int x, int y, int height, int width);
// A marked card code 0..96 into R: a small back, a face, or a face on silver or pale yellow.
void DrawCard(const CardPictures& cards, toolkit::Canvas& canvas, int code, const kebda::Rect& r);
// Bitmap becomes its own copy of the card's picture.
void GetCard(const CardPictures& cards, int code, QImage& bitmap);
// After a deal, a click on a computer's fan uncovers all three computer hands.
void FormOnClick(PaintWindow& form, QPoint click);

} // namespace view
