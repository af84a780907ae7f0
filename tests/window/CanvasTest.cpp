/*
 * Tests toolkit::Canvas, which draws onto a QImage it wraps. The tests cover filled and outlined
 * rectangles, the And copy mode, transparent and stretched drawing, band copies that reach past an
 * edge, and clipping. Each test fills an image with Blank, draws through the canvas, and reads
 * pixels back with At.
 */
#include "toolkit/Canvas.h"

#include <gtest/gtest.h>

using toolkit::Canvas;
using toolkit::CopyMode;
using toolkit::Span;

namespace {

QImage Blank(int w, int h, QColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QColor At(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

} // namespace

TEST(Canvas, RectanglesLeaveTheirRightAndBottomEdgesOut)
{
    QImage image = Blank(10, 10, Qt::white);
    Canvas canvas(image);
    canvas.Brush = Qt::red;
    // Span(2, 3, 5, 6) paints columns 2 to 4 and rows 3 to 5. So (4, 5) turns red, while (5, 5)
    // and (4, 6) stay white.
    canvas.FillRect(Span(2, 3, 5, 6));
    EXPECT_EQ(At(image, 2, 3), QColor(Qt::red));
    EXPECT_EQ(At(image, 4, 5), QColor(Qt::red));
    EXPECT_EQ(At(image, 5, 5), QColor(Qt::white));
    EXPECT_EQ(At(image, 4, 6), QColor(Qt::white));

    canvas.Brush = Qt::blue;
    // Rectangle draws a black outline on the outer pixels, (0, 0) through (3, 3), and fills the
    // inside with the brush.
    canvas.Rectangle(Span(0, 0, 4, 4));
    EXPECT_EQ(At(image, 0, 0), QColor(Qt::black));
    EXPECT_EQ(At(image, 3, 3), QColor(Qt::black));
    EXPECT_EQ(At(image, 1, 1), QColor(Qt::blue));
}

TEST(Canvas, AndModeKeepsOnlyTheBitsBothPixelsShare)
{
    QImage image = Blank(4, 4, QColor(192, 192, 192));
    const QImage face = Blank(4, 4, QColor(255, 0, 100));
    Canvas canvas(image);
    canvas.Mode = CopyMode::And;
    // Each channel is ANDed: 192 & 255 = 192, 192 & 0 = 0 and 192 & 100 = 64. Only the 2x2 target
    // changes, so (3, 3) keeps its grey.
    canvas.StretchDraw(Span(0, 0, 2, 2), face);
    EXPECT_EQ(At(image, 0, 0), QColor(192 & 255, 0, 192 & 100));
    EXPECT_EQ(At(image, 3, 3), QColor(192, 192, 192));
}

TEST(Canvas, TransparentDrawSkipsTheLowerLeftColour)
{
    QImage picture = Blank(3, 3, QColor(0, 128, 128));
    picture.setPixel(1, 1, qRgb(255, 0, 0));
    QImage image = Blank(5, 5, Qt::white);
    Canvas canvas(image);
    // The lower-left pixel of the picture is (0, 128, 128). With transparency on, every pixel of
    // that colour is skipped, and only the red centre lands at (2, 2).
    canvas.Draw(1, 1, picture, true);
    EXPECT_EQ(At(image, 1, 1), QColor(Qt::white));
    EXPECT_EQ(At(image, 2, 2), QColor(Qt::red));
    canvas.Draw(1, 1, picture, false);
    EXPECT_EQ(At(image, 1, 1), QColor(0, 128, 128));
}

TEST(Canvas, StretchDrawDropsRowsAndColumnsWithoutBlending)
{
    QImage picture(4, 2, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            picture.setPixel(x, y, qRgb(x * 60, y * 200, 0));
    QImage image = Blank(2, 1, Qt::white);
    Canvas canvas(image);
    // Halving 4x2 into 2x1 takes source columns 0 and 2 of row 0, giving red 0 and red 120. A
    // blend would have mixed in green from row 1.
    canvas.StretchDraw(Span(0, 0, 2, 1), picture);
    EXPECT_EQ(At(image, 0, 0), QColor(0, 0, 0));
    EXPECT_EQ(At(image, 1, 0), QColor(120, 0, 0));
}

TEST(Canvas, CopiedBandsLandInPlaceAndStayInsideTheImage)
{
    QImage back = Blank(20, 20, Qt::green);
    QImage image = Blank(20, 20, Qt::white);
    Canvas canvas(image);
    // A band that reaches past the left edge, as the first column of a card at x 0 does.
    canvas.CopyRect(Span(-1, 5, 3, 6), back, Span(-1, 5, 3, 6));
    // Columns 0 to 2 of row 5 are copied and column -1 is dropped. Column 3 and rows 4 and 6 keep
    // the white.
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(At(image, x, 5), QColor(Qt::green)) << x;
    EXPECT_EQ(At(image, 3, 5), QColor(Qt::white));
    EXPECT_EQ(At(image, 0, 4), QColor(Qt::white));
    EXPECT_EQ(At(image, 0, 6), QColor(Qt::white));
}

TEST(Canvas, ClipLimitsEveryOperation)
{
    QImage image = Blank(10, 10, Qt::white);
    Canvas canvas(image);
    // The clip covers columns and rows 0 to 4, so the fill, the pixel at (7, 7) and the 4x4
    // picture are all cut at 5.
    canvas.SetClip(Span(0, 0, 5, 5));
    canvas.Brush = Qt::red;
    canvas.FillRect(Span(0, 0, 10, 10));
    canvas.SetPixel(7, 7, Qt::red);
    canvas.Draw(3, 3, Blank(4, 4, Qt::blue), false);
    // The blue picture placed at (3, 3) would reach (6, 6), but only its part inside the clip, up
    // to (4, 4), lands.
    EXPECT_EQ(At(image, 4, 4), QColor(Qt::blue));
    EXPECT_EQ(At(image, 5, 5), QColor(Qt::white));
    EXPECT_EQ(At(image, 7, 7), QColor(Qt::white));
}
