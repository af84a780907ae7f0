#pragma once
#include <QImage>

// The pictures that sit on the window's controls, each on the background the game keys
// out (its lower-left pixel), so antialiased edges blend into that colour only.
enum class Heading { Down, Right, Up, Left };

QImage drawSmile(bool won);                 // 32 x 32; open red mouth when won
QImage drawTurnArrow(Heading heading);      // 32 x 32, on teal
QImage drawLogo();                          // 178 x 79, on teal
QImage drawHintHand();                      // 19 x 30
QImage drawEmptyFrame();                    // 35 x 35, teal with a bevel
QImage drawStartGlyph();                    // 32 x 32, on teal
QImage drawPassGlyph();                     // 32 x 22, on silver
QImage drawBuyGlyph();                      // 32 x 32, on silver
QImage drawHelpGlyph();                     // 32 x 32, on white
