/*
 * Writes picture files, good and broken, for the picture choices of the soak test, and returns
 * their paths along with paths that are not readable pictures. The seed fixes the picture sizes
 * and the garbage bytes, so one seed gives the same files. Images are encoded into memory first,
 * and some byte arrays are cut, reused under other extensions or left empty.
 */
#include "SamplePictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <random>

namespace {

// The smallest GIF there is: one white pixel. Qt reads GIF but cannot write it.
const QByteArray OnePixelGif = QByteArray::fromHex(
    "474946383961010001008000" "00ffffff000000" "2c00000000010001000002024401003b");

// Encodes into memory; a format Qt cannot write leaves the bytes empty.
QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

QStringList MakeSamplePictures(const QString& folder, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    // Each side is drawn on its own from 8 to 64 pixels, so pictures are seldom square.
    auto side = [&random] { return std::uniform_int_distribution<int>(8, 64)(random); };
    auto picture = [&](QColor colour) {
        QImage image(side(), side(), QImage::Format_RGB32);
        image.fill(colour);
        return image;
    };
    // 700 seeded random bytes, each the low byte of one draw.
    QByteArray garbage(700, '\0');
    for (char& byte : garbage)
        byte = static_cast<char>(random());
    // These same JPEG bytes are written under several names, extensions and folders.
    const QByteArray jpeg = Encoded(picture(Qt::darkRed), "JPG");

    const QDir dir(folder);
    // A folder with a dot in its name, and a folder named like a picture.
    dir.mkpath(QStringLiteral("My.Pics"));
    dir.mkpath(QStringLiteral("folder.bmp"));
    // Good files in upper and lower case extensions, then files cut in half, random bytes, JPEG
    // bytes under a BMP name, an empty file and plain text.
    const std::pair<QString, QByteArray> files[] = {
        {QStringLiteral("wide.bmp"), Encoded(picture(Qt::blue), "BMP")},
        {QStringLiteral("other.BMP"), Encoded(picture(Qt::yellow), "BMP")},
        {QStringLiteral("face.jpg"), jpeg},
        {QStringLiteral("face2.Jpg"), Encoded(picture(Qt::green), "JPG")},
        {QStringLiteral("long name.jpeg"), jpeg},
        {QStringLiteral("My.Pics/photo.jpg"), jpeg},
        {QStringLiteral("dot.gif"), OnePixelGif},
        {QStringLiteral("cut.jpg"), jpeg.left(jpeg.size() / 2)},
        {QStringLiteral("cut.gif"), OnePixelGif.left(20)},
        {QStringLiteral("garbage.jpg"), garbage},
        {QStringLiteral("garbage.bmp"), garbage},
        {QStringLiteral("garbage.gif"), garbage},
        {QStringLiteral("jpeg-inside.bmp"), jpeg},
        {QStringLiteral("empty.jpg"), QByteArray()},
        {QStringLiteral("notes.txt"), QByteArrayLiteral("no picture here\n")},
    };
    QStringList names;
    for (const auto& [name, bytes] : files) {
        QFile file(dir.filePath(name));
        // The path is listed even when the file could not be written.
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        names << dir.filePath(name);
    }
    // Adds a folder, a missing file, a name with a line break and an empty path.
    names << dir.filePath(QStringLiteral("folder.bmp")) << dir.filePath(QStringLiteral("missing.jpg"))
          << dir.filePath(QStringLiteral("line\nbreak.jpg")) << QString();
    return names;
}
