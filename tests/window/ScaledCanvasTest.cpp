/*
 * Tests that toolkit::Canvas draws on images carrying a device pixel ratio in whole table units,
 * each scale × scale device pixels, and that toolkit::Resampler gives identical pixels whether a
 * target is filled in one pass or partly redone. Blank makes such images, UnitIs checks one unit's
 * block and Noise supplies reproducible random pictures.
 */
#include "toolkit/Canvas.h"
#include "toolkit/Resampler.h"

#include <gtest/gtest.h>

#include <random>

using toolkit::Canvas;
using toolkit::Span;

namespace {

QImage Blank(QSize tableSize, int scale, QColor color)
{
    // A table of tableSize units at this scale has tableSize × scale device pixels; the ratio
    // tells Canvas how large a unit is.
    QImage image(tableSize * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(color);
    return image;
}

// The pixels of one table unit at (x, y) all have this colour.
::testing::AssertionResult UnitIs(const QImage& image, int x, int y, QColor color)
{
    // k is the scale toolkit::ScaleOf reports for the image; unit (x, y) covers device pixels x ×
    // k to x × k + k − 1 across, and likewise down.
    const int k = toolkit::ScaleOf(image);
    for (int dy = 0; dy < k; ++dy)
        for (int dx = 0; dx < k; ++dx)
            if (QColor(image.pixel(x * k + dx, y * k + dy)) != color)
                return ::testing::AssertionFailure() << "pixel " << dx << "," << dy << " of unit " << x << "," << y;
    return ::testing::AssertionSuccess();
}

QImage Noise(QSize size, unsigned seed)
{
    // A fixed seed gives the same picture on every run; alpha is forced to 0xff so every pixel is
    // opaque.
    std::mt19937 random(seed);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random() | 0xff000000u);
    return image;
}

} // namespace

TEST(ScaledCanvas, EveryOperationCoversWholeUnits)
{
    for (int scale : {2, 3}) {
        SCOPED_TRACE(scale);
        QImage image = Blank({10, 10}, scale, Qt::white);
        Canvas canvas(image);
        canvas.Brush = Qt::red;
        // The span's ends are exclusive: units 2 to 4 across and 3 to 5 down turn red, so (4, 5)
        // is red and (5, 5) stays white.
        canvas.FillRect(Span(2, 3, 5, 6));
        EXPECT_TRUE(UnitIs(image, 2, 3, Qt::red));
        EXPECT_TRUE(UnitIs(image, 4, 5, Qt::red));
        EXPECT_TRUE(UnitIs(image, 5, 5, Qt::white));

        canvas.SetPixel(8, 8, Qt::blue);
        EXPECT_TRUE(UnitIs(image, 8, 8, Qt::blue));
        EXPECT_TRUE(UnitIs(image, 9, 8, Qt::white));

        // A bevel line stays one unit wide: whole device pixels, never a thinner line.
        canvas.Brush = Qt::black;
        // Only the outer ring of units is drawn, so (1, 4) inside it stays white.
        canvas.FrameRect(Span(0, 0, 10, 10));
        EXPECT_TRUE(UnitIs(image, 0, 4, Qt::black));
        EXPECT_TRUE(UnitIs(image, 9, 4, Qt::black));
        EXPECT_TRUE(UnitIs(image, 1, 4, Qt::white));

        // A copy moves whole units between pictures of the same scale.
        QImage other = Blank({10, 10}, scale, Qt::green);
        // Unit (6, 6) receives source unit (2, 3) and (8, 8) receives (4, 5), both red.
        Canvas(other).CopyRect(Span(6, 6, 9, 9), image, Span(2, 3, 5, 6));
        EXPECT_TRUE(UnitIs(other, 6, 6, Qt::red));
        EXPECT_TRUE(UnitIs(other, 8, 8, Qt::red));
        EXPECT_TRUE(UnitIs(other, 5, 5, Qt::green));
    }
}

TEST(ScaledCanvas, APictureForTheScaleIsCopiedPixelForPixelAndA1xOneEnlarged)
{
    QImage image = Blank({8, 8}, 2, Qt::white);
    Canvas canvas(image);
    const QImage sharp = [] {
        QImage picture = Noise({4, 4}, 1);
        picture.setDevicePixelRatio(2);
        return picture;
    }();
    // A 4 × 4 picture at ratio 2 covers 2 × 2 units; drawn at unit (1, 1), its pixels land one for
    // one from device pixel (2, 2).
    canvas.Draw(1, 1, sharp, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(image.pixel(2 + x, 2 + y), sharp.pixel(x, y));

    const QImage plain = Noise({2, 2}, 2);
    // A picture at ratio 1 is enlarged: each of its pixels fills a whole 2 × 2 unit.
    canvas.Draw(5, 5, plain, false);
    EXPECT_TRUE(UnitIs(image, 5, 5, QColor(plain.pixel(0, 0))));
    EXPECT_TRUE(UnitIs(image, 6, 6, QColor(plain.pixel(1, 1))));
}

TEST(ScaledCanvas, TransparentPixelsStayTransparentAtTheScale)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(0, 128, 128));
    picture.setPixel(1, 1, qRgb(255, 0, 0));
    picture.setDevicePixelRatio(2);
    QImage image = Blank({4, 4}, 2, Qt::white);
    // With the last argument true the (0, 128, 128) pixels are left out: the red pixel lands at
    // device (3, 3) and device (2, 2) keeps its white.
    Canvas(image).Draw(1, 1, picture, true);
    EXPECT_EQ(QColor(image.pixel(3, 3)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(Qt::white));
}

TEST(Resampler, RedoingAnyPartGivesThePixelsOfAWholePass)
{
    struct Case {
        QSize source, target;
    };
    // Reductions from the next whole scale, an enlargement past the largest one, and a whole
    // 250 % table, large enough to be reduced in two halves at once.
    for (const Case& c : {Case{{200, 100}, {150, 75}}, Case{{300, 150}, {250, 125}}, Case{{300, 150}, {320, 160}},
                          Case{{1896, 1359}, {1580, 1133}}}) {
        SCOPED_TRACE(c.target.width());
        QImage source = Noise(c.source, 3);
        const toolkit::Resampler resampler(c.source, c.target);
        QImage partial(c.target, QImage::Format_RGB32);
        resampler.Apply(source, partial, partial.rect());

        // Change a piece of the source and redo only what it reaches.
        const QRect changed(37, 21, 13, 9);
        const QImage patch = Noise(changed.size(), 4);
        for (int y = 0; y < changed.height(); ++y)
            for (int x = 0; x < changed.width(); ++x)
                source.setPixel(changed.topLeft() + QPoint(x, y), patch.pixel(x, y));
        // Only the area TargetArea gives is redone, so it must reach every target pixel the
        // changed source rect affects.
        resampler.Apply(source, partial, resampler.TargetArea(changed));

        QImage whole(c.target, QImage::Format_RGB32);
        resampler.Apply(source, whole, whole.rect());
        // Exact equality: the partial pass must give not nearly but exactly the pixels of a whole
        // one.
        EXPECT_TRUE(partial == whole);
    }
}

TEST(Resampler, AFlatPictureStaysFlat)
{
    QImage source(300, 150, QImage::Format_RGB32);
    source.fill(QColor(0, 128, 128));
    const toolkit::Resampler resampler(source.size(), {250, 125});
    QImage target(250, 125, QImage::Format_RGB32);
    // Equal inputs must give back the same colour exactly, with no rounding drift, even at a 300
    // to 250 reduction that is not a whole scale.
    resampler.Apply(source, target, target.rect());
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x)
            ASSERT_EQ(QColor(target.pixel(x, y)), QColor(0, 128, 128)) << x << "," << y;
}
