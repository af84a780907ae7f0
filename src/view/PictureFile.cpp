#include "view/PictureFile.h"

#include "view/JpegDecoder.h"
#include "view/TableColors.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace view {

namespace {

// Pictures are kept at least this big on their shorter side, four times the frames' longest
// side at design, so the stretch into a frame never looks coarse.
constexpr int SharpSide = 200;
// Qt's BMP and GIF readers decode at full size, four bytes a pixel.
constexpr int QtReaderLimitMB = 256;
constexpr qint64 MaxFullSizePixels = qint64(QtReaderLimitMB) * 1024 * 1024 / 4;
// With the frame's own limit this keeps the canvas's stretch arithmetic (frame side × picture
// side) inside int.
constexpr int MaxPictureSide = 65535;

// Read-only, and only a regular file: a FIFO or a device named like a picture would block or
// never end.
int OpenRegularFile(const std::string& fileName)
{
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Takes the file, null when it could not be opened, and closes it.
DecodedPicture DecodeJpegFile(std::FILE* file)
{
    if (!file)
        return {};
    const JpegPicture jpeg = DecodeJpeg(file, SharpSide);
    std::fclose(file);
    return {jpeg.Image, jpeg.FileSize};
}

QImage Reduced(const QImage& image)
{
    if (std::min(image.width(), image.height()) <= SharpSide)
        return image;
    const QSize size = image.size().scaled(SharpSide, SharpSide, Qt::KeepAspectRatioByExpanding);
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The frame shows no transparency; see-through parts show the table's colour.
QImage OverTable(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Teal);
    QPainter(&flat).drawImage(0, 0, image);
    return flat;
}

// A zero side would divide by zero in the frame fitting; such a picture counts as undecodable.
bool FitsAFrame(QSize size)
{
    return !size.isEmpty() && size.width() <= MaxPictureSide && size.height() <= MaxPictureSide;
}

DecodedPicture DecodeWithQt(QIODevice& device, PictureKind kind)
{
    QImageReader reader(&device, kind == PictureKind::Bmp ? "bmp" : "gif");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(QtReaderLimitMB);
    // The size from the header, checked before anything is decoded.
    const QSize declared = reader.size();
    if (!FitsAFrame(declared) || qint64(declared.width()) * declared.height() > MaxFullSizePixels)
        return {};
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // A palette shorter than the indices the pixels use makes Qt's conversions read past it
    // (a broken BMP crashed that way): give every index a colour, black where none is set.
    if (image.format() == QImage::Format_Indexed8 && image.colorCount() < 256) {
        QList<QRgb> palette = image.colorTable();
        palette.resize(256, qRgb(0, 0, 0));
        image.setColorTable(palette);
    }
    return {OverTable(Reduced(image)), image.size()};
}

DecodedPicture Showable(DecodedPicture picture)
{
    if (picture.Image.isNull() || !FitsAFrame(picture.Size))
        return {};
    return picture;
}

} // namespace

PictureKind PictureKindOf(std::string_view fileName)
{
    const std::string_view name = fileName.substr(fileName.find_last_of('/') + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos)
        return PictureKind::None;
    std::string extension;
    // ASCII letters only: a locale's own case rules (Turkish "I") must not change the kind.
    for (const char c : name.substr(dot + 1))
        extension += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (extension == "bmp")
        return PictureKind::Bmp;
    if (extension == "jpg" || extension == "jpeg")
        return PictureKind::Jpeg;
    if (extension == "gif")
        return PictureKind::Gif;
    return PictureKind::None;
}

DecodedPicture DecodePictureFile(PictureKind kind, const std::string& fileName)
{
    if (kind == PictureKind::None)
        return {};
    const int fd = OpenRegularFile(fileName);
    if (fd < 0)
        return {};
    if (kind == PictureKind::Jpeg) {
        std::FILE* file = ::fdopen(fd, "rb");
        if (!file)
            ::close(fd);
        return Showable(DecodeJpegFile(file));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    return Showable(DecodeWithQt(file, kind));
}

DecodedPicture DecodePicture(PictureKind kind, QByteArray bytes)
{
    if (kind == PictureKind::None)
        return {};
    if (kind == PictureKind::Jpeg)
        return Showable(DecodeJpegFile(::fmemopen(bytes.data(), static_cast<std::size_t>(bytes.size()), "rb")));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return Showable(DecodeWithQt(buffer, kind));
}

void AdjustImage(Box& box, int seat, const kebda::FrameGeometry& frames, int currentTop)
{
    const int pictureHeight = box.Height;
    const int pictureWidth = box.Width;
    if (seat == 1 || seat == 3) {
        box.Height = frames.Size;
        box.Width = frames.Size * pictureWidth / pictureHeight;
        box.Top = currentTop;
        box.Left = seat == 1 ? frames.Pl1Right - box.Width : frames.Pl3Left;
        return;
    }
    box.Width = frames.Size + 10;
    box.Height = pictureHeight * box.Width / pictureWidth;
    box.Left = (seat == 2 ? frames.Pl2Left : frames.Pl4Left) - 4;
    box.Top = frames.Pl2Bottom - box.Height;
}

} // namespace view
