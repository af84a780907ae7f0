/*
 * Draws the full set of game pictures at one drawing scale into a list of names, file paths and
 * images. It also writes such a list out as BMP or PNG files plus a Qt resource file that maps
 * each name to its file. The names are the keys that pictureNamed searches and the aliases in the
 * resource file. For scales above 1, both names and files gain an "Nx/" prefix, so sets of several
 * scales can be written together. Desktop icons are rendered separately at fixed sizes.
 */
#include "resourceset.h"

#include "acornicon.h"
#include "cardback.h"
#include "cardface.h"
#include "canvas.h"
#include "controls.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

QString cardFile(int code)
{
    // Pads to two digits, so code 7 gives cards/card07.bmp.
    return QString("cards/card%1.bmp").arg(code, 2, 10, QChar('0'));
}

bool save(const QImage &image, const QString &path)
{
    const bool bitmap = path.endsWith(".bmp");
    // A 24-bit image is what the BMP writer stores as 24 bits per pixel, uncompressed.
    const QImage stored = bitmap ? image.convertToFormat(QImage::Format_RGB888) : image;
    if (stored.save(path, bitmap ? "BMP" : "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool writeQrc(const QVector<Picture> &pictures, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    QTextStream out(&file);
    out << "<!DOCTYPE RCC>\n<!-- Written by tools/artgen; the aliases are the names the program loads. -->\n"
        << "<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const Picture &picture : pictures)
        out << "  <file alias=\"" << picture.name << "\">" << picture.file << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    return true;
}

} // namespace

QVector<Picture> drawGamePictures(int scale)
{
    // The scale is set before anything is drawn and reset to 1 afterwards, so one call draws its
    // whole set at a single scale.
    setDrawingScale(scale);
    QVector<Picture> pictures;
    pictures.push_back({"CARD0", cardFile(0), drawCardBack({80, 131}, greyBlueBack())});
    for (int code = 1; code <= 32; ++code)
        pictures.push_back({QString("CARD%1").arg(code), cardFile(code), drawCardFace(cardOfCode(code))});
    pictures.push_back({"HANDBACK", "controls/handback.bmp", drawCardBack({80, 130}, darkBlueBack())});
    pictures.push_back({"SMILE_WIN", "controls/smile_win.bmp", drawSmile(true)});
    pictures.push_back({"SMILE_LOSE", "controls/smile_lose.bmp", drawSmile(false)});
    pictures.push_back({"ARROW_DOWN", "controls/arrow_down.bmp", drawTurnArrow(Heading::Down)});
    pictures.push_back({"ARROW_RIGHT", "controls/arrow_right.bmp", drawTurnArrow(Heading::Right)});
    pictures.push_back({"ARROW_UP", "controls/arrow_up.bmp", drawTurnArrow(Heading::Up)});
    pictures.push_back({"ARROW_LEFT", "controls/arrow_left.bmp", drawTurnArrow(Heading::Left)});
    pictures.push_back({"LOGO", "controls/logo.bmp", drawLogo()});
    pictures.push_back({"HINTHAND", "controls/hinthand.bmp", drawHintHand()});
    pictures.push_back({"BBS", "controls/bbs.bmp", drawCardBack({40, 64}, smallBack())});
    pictures.push_back({"URESKEP", "controls/ureskep.bmp", drawEmptyFrame()});
    pictures.push_back({"GLYPH_START", "controls/glyph_start.bmp", drawStartGlyph()});
    pictures.push_back({"GLYPH_PASS", "controls/glyph_pass.bmp", drawPassGlyph()});
    pictures.push_back({"GLYPH_SL1", "controls/glyph_sl1.bmp", drawBuyGlyph()});
    pictures.push_back({"GLYPH_HELP", "controls/glyph_help.bmp", drawHelpGlyph()});
    // The icon follows the scale directly: 32, 64 or 96 px.
    pictures.push_back({"MAINICON", "icons/kebda-32.png", renderAcornIcon(32 * scale)});
    setDrawingScale(1);
    if (scale == 1)
        return pictures;
    const QString prefix = QString("%1x/").arg(scale);
    for (Picture &picture : pictures) {
        picture.name = prefix + picture.name;
        // For scale 2, "CARD5" becomes "2x/CARD5" and "cards/card05.bmp" becomes "2x/card05.bmp".
        // The subfolder is dropped, so every file of one scale sits in one folder.
        picture.file = prefix + QFileInfo(picture.file).fileName();
    }
    return pictures;
}

const QImage &pictureNamed(const QVector<Picture> &pictures, const QString &name)
{
    // A linear search that returns the first match. A missing name prints an error and aborts, so
    // the function only returns a real image.
    for (const Picture &picture : pictures)
        if (picture.name == name)
            return picture.image;
    std::fprintf(stderr, "no picture %s\n", qPrintable(name));
    std::abort();
}

bool writeGamePictures(const QVector<Picture> &pictures, const QDir &resDir)
{
    // Creates every folder that the file paths use before saving. The first failed save stops the
    // loop, and then no resource file is written.
    for (const char *sub : {"cards", "controls", "icons", "2x", "3x"})
        resDir.mkpath(sub);
    for (const Picture &picture : pictures)
        if (!save(picture.image, resDir.filePath(picture.file)))
            return false;
    return writeQrc(pictures, resDir.filePath("kebda.qrc"));
}

bool writeDesktopIcons(const QDir &iconDir)
{
    iconDir.mkpath(".");
    // Renders each fixed size afresh and stops at the first save that fails.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        if (!save(renderAcornIcon(size), iconDir.filePath(QString("kebda-%1.png").arg(size))))
            return false;
    QFile svg(iconDir.filePath("kebda.svg"));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        return false;
    }
    svg.write(acornIconSvg());
    return true;
}
