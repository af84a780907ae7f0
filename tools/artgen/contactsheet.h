#pragma once
#include "resourceset.h"

// One picture to judge the whole set by, on the table's teal: every card at full size,
// the faces shrunk to 40 x 65 in the computer players' fans (smooth and plain scaling),
// a shaded and a highlighted face, and every control picture as the game shows it.
QImage drawContactSheet(const QVector<Picture> &pictures);
