// One target per picture kind; FUZZED_KIND names it.
#include "view/PictureFile.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

volatile unsigned PixelSum;  // kept, so the reading is not optimised away

// Every byte the frame's painting will read, so that a buffer smaller than the picture claims
// shows up here.
unsigned Checksum(const QImage& image)
{
    unsigned sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (qsizetype x = 0; x < image.bytesPerLine(); ++x)
            sum += line[x];
    }
    return sum;
}

} // namespace

// Qt's readers warn about every broken file they meet.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(Quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const view::DecodedPicture picture = view::DecodePicture(
        view::PictureKind::FUZZED_KIND, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (picture.Image.isNull())
        return 0;
    // What the frame relies on: sides to divide by, and nothing see-through.
    if (picture.Size.isEmpty() || picture.Image.hasAlphaChannel())
        std::abort();
    PixelSum = Checksum(picture.Image);
    return 0;
}
