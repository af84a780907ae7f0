#include "view/PlayerPictures.h"

#include "app/Form1.h"
#include "view/JpegDecoder.h"
#include "view/PictureFile.h"
#include "view/TableColors.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

using toolkit::ImageControl;

namespace view {

namespace {

// Pictures are kept at least this big on their shorter side, four times the frames' longest
// side at design, so the stretch into a frame never looks coarse.
constexpr int SharpSide = 200;
// Qt's BMP and GIF readers decode at full size, four bytes a pixel.
constexpr int QtReaderLimitMB = 256;
constexpr qint64 MaxFullSizePixels = qint64(QtReaderLimitMB) * 1024 * 1024 / 4;
// Together these keep the canvas's stretch arithmetic (frame side × picture side) inside int.
constexpr int MaxPictureSide = 65535;
constexpr int MaxFrameSide = 32767;

struct DecodedPicture {
    QImage Image;  // null when the file cannot be shown
    QSize Size;    // the picture's own size, which the frame is fitted to
};

bool IsNoPicture(const std::string& name)
{
    return name.empty() || name.front() == ' ';
}

QString DisplayName(const std::string& name)
{
    return QFile::decodeName(QByteArray::fromStdString(name));
}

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

DecodedPicture DecodeJpegFile(int fd)
{
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return {};
    }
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

DecodedPicture DecodeWithQt(int fd, const char* format)
{
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(QtReaderLimitMB);
    // The size from the header, checked before anything is decoded.
    const QSize declared = reader.size();
    if (declared.isEmpty() || qint64(declared.width()) * declared.height() > MaxFullSizePixels)
        return {};
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return {OverTable(Reduced(image)), image.size()};
}

DecodedPicture Decode(PictureKind kind, const std::string& fileName)
{
    if (kind == PictureKind::None)
        return {};
    const int fd = OpenRegularFile(fileName);
    if (fd < 0)
        return {};
    switch (kind) {
    case PictureKind::Jpeg:
        return DecodeJpegFile(fd);
    case PictureKind::Bmp:
        return DecodeWithQt(fd, "bmp");
    case PictureKind::Gif:
        return DecodeWithQt(fd, "gif");
    case PictureKind::None:
        break;
    }
    ::close(fd);
    return {};
}

void ShowPlaceholder(TForm1& form, ImageControl& frame)
{
    frame.SetPicture(form.UresKep->Picture());
}

// What LoadBMP, LoadJpg and LoadGif share; they differ only in the decoder.
bool LoadAs(PictureKind kind, TForm1& form, ImageControl& frame, const std::string& fileName, int seat)
{
    const DecodedPicture picture = Decode(kind, fileName);
    const QSize size = picture.Size;
    // A zero side would divide by zero in the fitting; such a picture counts as undecodable.
    bool shown = !picture.Image.isNull() && !size.isEmpty() && size.width() <= MaxPictureSide &&
                 size.height() <= MaxPictureSide;
    Box box;
    if (shown) {
        box.Height = size.height();
        box.Width = size.width();
        AdjustImage(box, seat, form.S.Frames, frame.Top());
        // A frame of no width or height could never be clicked again.
        shown = box.Width >= 1 && box.Height >= 1 && box.Width <= MaxFrameSide && box.Height <= MaxFrameSide;
    }
    if (!shown) {
        ShowPlaceholder(form, frame);
        return false;
    }
    frame.SetBounds(QRect(box.Left, box.Top, box.Width, box.Height));
    frame.SetPicture(picture.Image);
    return true;
}

bool LoadByName(TForm1& form, ImageControl& frame, const std::string& fileName, int seat)
{
    switch (PictureKindOf(fileName)) {
    case PictureKind::Bmp:
        return LoadBMP(form, frame, fileName, seat);
    case PictureKind::Jpeg:
        return LoadJpg(form, frame, fileName, seat);
    case PictureKind::Gif:
        return LoadGif(form, frame, fileName, seat);
    case PictureKind::None:
        break;
    }
    ShowPlaceholder(form, frame);
    return false;
}

QString DialogDirectory(const TForm1& form, int seat)
{
    const std::string& stored = form.S.PicturePaths[seat];
    if (!IsNoPicture(stored)) {
        const QString folder = QFileInfo(DisplayName(stored)).absolutePath();
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return DisplayName(form.S.StartDir);
}

} // namespace

bool LoadBMP(TForm1& form, ImageControl& frame, const std::string& fileName, int seat)
{
    return LoadAs(PictureKind::Bmp, form, frame, fileName, seat);
}

bool LoadJpg(TForm1& form, ImageControl& frame, const std::string& fileName, int seat)
{
    return LoadAs(PictureKind::Jpeg, form, frame, fileName, seat);
}

bool LoadGif(TForm1& form, ImageControl& frame, const std::string& fileName, int seat)
{
    return LoadAs(PictureKind::Gif, form, frame, fileName, seat);
}

void LoadPicture(TForm1& form)
{
    kebda::GameState& s = form.S;
    for (int seat = 1; seat <= 4; ++seat) {
        ImageControl& frame = *form.PictureFrame(seat);
        const std::string& name = s.PicturePaths[seat];
        if (IsNoPicture(name)) {
            ShowPlaceholder(form, frame);
            s.HasPicture[seat] = false;
            frame.SetHint(QString::fromStdString(kebda::EmptyFrameHint));
        } else {
            s.HasPicture[seat] = LoadByName(form, frame, name, seat);
            frame.SetHint(DisplayName(name));
        }
    }
    for (int seat = 1; seat <= 4; ++seat)
        form.PictureFrame(seat)->Show();
}

void PictureClick(TForm1& form, int seat)
{
    form.OpenPicture.InitialDir = DialogDirectory(form, seat);
    if (form.OpenPicture.Execute(&form))
        PictureClick(form, seat, form.OpenPicture.FileName);
}

void PictureClick(TForm1& form, int seat, const QString& chosenName)
{
    kebda::GameState& s = form.S;
    ImageControl& frame = *form.PictureFrame(seat);
    const QByteArray bytes = QFile::encodeName(chosenName);
    // Names are kept one to a line of the score file; one with a line break cannot be.
    if (bytes.contains('\n') || bytes.contains('\r'))
        return;
    const QRect before = frame.Bounds();
    if (!QFileInfo(chosenName).isFile()) {
        s.PicturePaths[seat] = kebda::NoPicture;
        ShowPlaceholder(form, frame);
        s.HasPicture[seat] = false;
        frame.SetHint(QString::fromStdString(kebda::EmptyFrameHint));
    } else {
        s.PicturePaths[seat] = bytes.toStdString();
        s.HasPicture[seat] = LoadByName(form, frame, s.PicturePaths[seat], seat);
        frame.SetHint(chosenName);
    }
    // The bevel lies one pixel outside the frame: repaint where the frame was and where it is.
    form.Invalidate(before.adjusted(-1, -1, 1, 1));
    form.Invalidate(frame.Bounds().adjusted(-1, -1, 1, 1));
    form.SavePoint();
}

} // namespace view
