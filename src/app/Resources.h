#pragma once

#include <QImage>
#include <QString>

// A picture built into the program, by its resource name ("CARD0", "SMILE_WIN" …).
// A missing one is a broken build: it throws, and the program says so and stops.
QImage ResourcePicture(const QString& name);
