#pragma once
#include <QColor>

// Colours the game itself relies on; pictures keyed on them must use them exactly.
namespace palette {
inline const QColor teal{0, 128, 128};
inline const QColor lightTeal{64, 128, 128};   // key colour of the win face and the hint hand
inline const QColor backCorner{32, 112, 112};  // key colour of the card back
inline const QColor silver{192, 192, 192};
inline const QColor paleYellow{240, 240, 160};
inline const QColor white{255, 255, 255};
inline const QColor ink{24, 20, 18};           // outlines and numerals
}
