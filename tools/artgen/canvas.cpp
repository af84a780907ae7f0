/*
 * A drawing scale held for the whole tool, read by makeCanvas and cosmeticPen; it must be set
 * before a picture is made.
 */
#include "canvas.h"

namespace {
int currentScale = 1;
}

void setDrawingScale(int scale)
{
    currentScale = scale;
}

int drawingScale()
{
    return currentScale;
}

QImage makeCanvas(int width, int height, const QColor &background)
{
    // Pixels are units times the scale; the device pixel ratio lets painters work in units.
    QImage image(width * currentScale, height * currentScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(currentScale);
    image.fill(background);
    return image;
}

SmoothPainter::SmoothPainter(QImage *image) : QPainter(image)
{
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QPen cosmeticPen(const QColor &colour, qreal pixels)
{
    // Cosmetic pens ignore the transform, so the width is scaled here.
    QPen pen(colour, pixels * currentScale);
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}
