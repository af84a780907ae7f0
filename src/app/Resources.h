#pragma once

#include <QImage>
#include <QString>

// A picture built into the program, by its resource name ("CARD0", "SMILE_WIN" …), in the
// copy made for a whole scale (its device pixel ratio says which). A scale without a copy of
// its own gets the 1× picture, which the canvas enlarges.
// A missing one is a broken build: it throws, and the program says so and stops.
QImage ResourcePicture(const QString& name, int scale = 1);

// A card as the table shows it, in the copy for a whole scale: 0 the big back, 1..32 the
// faces with a black frame.
QImage CardPicture(int card, int scale);
