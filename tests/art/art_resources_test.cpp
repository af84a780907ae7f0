// The embedded pictures: every name the program loads is there, with the size, depth and
// key colours the window and the card drawing rely on.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QtEndian>

// Outside any namespace: the macro declares the resource's init function where it stands.
static void initResources()
{
    static bool registered = false;
    if (!registered) {
        Q_INIT_RESOURCE(kebda);
        registered = true;
    }
}

namespace {

const QColor teal(0, 128, 128);
const QColor lightTeal(64, 128, 128);
const QColor backCorner(32, 112, 112);
const QColor silver(192, 192, 192);
const QColor white(255, 255, 255);

QImage load(const QString &name)
{
    initResources();
    return QImage(":/" + name);
}

QString rgb(const QColor &c)
{
    return QString("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

struct PictureCase {
    const char *name;
    int width;
    int height;
    QColor key; // colour of the lower-left pixel, the one the program keys out; invalid if none
};

class Picture : public testing::TestWithParam<PictureCase> {};

TEST_P(Picture, HasItsSizeAndKeyColour)
{
    const PictureCase c = GetParam();
    const QImage image = load(c.name);
    ASSERT_FALSE(image.isNull()) << "no resource :/" << c.name;
    EXPECT_EQ(image.size(), QSize(c.width, c.height));
    if (c.key.isValid()) {
        EXPECT_EQ(rgb(image.pixelColor(0, image.height() - 1)), rgb(c.key));
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, Picture,
    testing::Values(PictureCase{"HANDBACK", 80, 130, {}},
                    PictureCase{"SMILE_WIN", 32, 32, lightTeal},
                    PictureCase{"SMILE_LOSE", 32, 32, teal},
                    PictureCase{"ARROW_DOWN", 32, 32, teal},
                    PictureCase{"ARROW_RIGHT", 32, 32, teal},
                    PictureCase{"ARROW_UP", 32, 32, teal},
                    PictureCase{"ARROW_LEFT", 32, 32, teal},
                    PictureCase{"LOGO", 178, 79, teal},
                    PictureCase{"HINTHAND", 19, 30, lightTeal},
                    PictureCase{"BBS", 40, 64, teal},
                    PictureCase{"URESKEP", 35, 35, {}},
                    PictureCase{"GLYPH_START", 32, 32, teal},
                    PictureCase{"GLYPH_PASS", 32, 22, silver},
                    PictureCase{"GLYPH_SL1", 32, 32, silver},
                    PictureCase{"GLYPH_HELP", 32, 32, white},
                    PictureCase{"MAINICON", 32, 32, {}}),
    [](const testing::TestParamInfo<PictureCase> &info) { return std::string(info.param.name); });

// The card bitmaps are read raw: the header must say uncompressed 24 bits per pixel.
struct BitmapHeader {
    quint16 bitsPerPixel;
    quint32 compression;
};

BitmapHeader headerOf(const QString &name)
{
    initResources();
    QFile file(":/" + name);
    if (!file.open(QIODevice::ReadOnly))
        return {0, 0xFFFFFFFF};
    const QByteArray bytes = file.read(34);
    if (bytes.size() < 34 || !bytes.startsWith("BM"))
        return {0, 0xFFFFFFFF};
    return {qFromLittleEndian<quint16>(bytes.constData() + 28), qFromLittleEndian<quint32>(bytes.constData() + 30)};
}

class CardBitmap : public testing::TestWithParam<int> {};

TEST_P(CardBitmap, IsAnUncompressed24BitBitmapWithItsCorners)
{
    const int code = GetParam();
    const QString name = QString("CARD%1").arg(code);
    const BitmapHeader header = headerOf(name);
    EXPECT_EQ(header.bitsPerPixel, 24);
    EXPECT_EQ(header.compression, 0u);

    const QImage card = load(name);
    ASSERT_EQ(card.size(), QSize(80, 131));
    const QColor corner = code == 0 ? backCorner : white;
    for (QPoint p : {QPoint(0, 0), QPoint(79, 0), QPoint(0, 130), QPoint(79, 130)})
        EXPECT_EQ(rgb(card.pixelColor(p)), rgb(corner)) << "corner " << p.x() << "," << p.y();
}

INSTANTIATE_TEST_SUITE_P(Cards, CardBitmap, testing::Range(0, 33));

// The program frames a face in black on its outermost pixels; the picture must leave them plain.
TEST(CardFaces, LeaveTheirOuterRingWhite)
{
    for (int code = 1; code <= 32; ++code) {
        const QImage card = load(QString("CARD%1").arg(code));
        int stray = 0;
        for (int x = 0; x < card.width(); ++x)
            stray += (card.pixel(x, 0) != white.rgb()) + (card.pixel(x, card.height() - 1) != white.rgb());
        for (int y = 0; y < card.height(); ++y)
            stray += (card.pixel(0, y) != white.rgb()) + (card.pixel(card.width() - 1, y) != white.rgb());
        EXPECT_EQ(stray, 0) << "CARD" << code;
    }
}

// Catches two names left pointing at the same drawing.
TEST(CardFaces, AreAllDifferent)
{
    QSet<QByteArray> seen;
    for (int code = 0; code <= 32; ++code) {
        const QImage card = load(QString("CARD%1").arg(code)).convertToFormat(QImage::Format_RGB32);
        const QByteArray pixels(reinterpret_cast<const char *>(card.constBits()), card.sizeInBytes());
        EXPECT_FALSE(seen.contains(pixels)) << "CARD" << code << " repeats an earlier card";
        seen.insert(pixels);
    }
}

} // namespace
