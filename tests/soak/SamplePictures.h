#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Files a player might choose for a picture, made in `folder`: small good BMP, JPEG and GIF
// pictures of several shapes, and the broken ones a person can throw at the game (a JPEG cut
// short, garbage under each name, an empty file, a folder, a name that exists nowhere).
QStringList MakeSamplePictures(const QString& folder, std::uint64_t seed);
