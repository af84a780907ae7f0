#include "canvas.h"

QImage makeCanvas(int width, int height, const QColor &background)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

SmoothPainter::SmoothPainter(QImage *image) : QPainter(image)
{
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QPen cosmeticPen(const QColor &colour, qreal pixels)
{
    QPen pen(colour, pixels);
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}
