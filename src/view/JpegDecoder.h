#pragma once

#include <QImage>
#include <QSize>

#include <cstdio>
#include <string>

namespace view {

// No picture is decoded larger: a bigger photo is decoded at a reduced scale that fits, and
// only one too big even at 1/8 is refused, from its header, before anything is allocated.
inline constexpr long long MaxJpegPixels = 100'000'000;

struct JpegPicture {
    QImage Image;       // null when the file cannot be shown
    QSize FileSize;     // as the file declares it, before any scaling; empty if unknown
    std::string Error;  // why Image is null
};

// Decodes a JPEG stream with libjpeg, reduced by DCT scaling as far as its shorter side stays
// at least minSide, and further when MaxJpegPixels asks for it. Grey, colour and CMYK pictures come back as RGB. Never exits or throws.
// A file cut short shows what arrived (libjpeg greys the rest), unless its data ended before
// the first row of blocks; other warnings are accepted too, as image viewers do.
JpegPicture DecodeJpeg(std::FILE* file, int minSide);

} // namespace view
