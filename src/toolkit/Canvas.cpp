#include "toolkit/Canvas.h"

#include <vector>

namespace toolkit {

QRgb TransparentColorOf(const QImage& picture)
{
    if (picture.isNull())
        return 0;
    return picture.pixel(0, picture.height() - 1) | 0xff000000u;
}

Canvas::Canvas(QImage& image) : image_(image), clip_(image.rect())
{
}

void Canvas::SetClip(const QRect& clip)
{
    clip_ = clip & image_.rect();
}

void Canvas::ResetClip()
{
    clip_ = image_.rect();
}

// Writes n source pixels into a row, honouring the copy mode; `clear` pixels are skipped
// when skipClear is set.
static void PutRow(QRgb* to, const QRgb* from, int n, CopyMode mode, bool skipClear, QRgb clear)
{
    if (!skipClear && mode == CopyMode::Plain) {
        for (int i = 0; i < n; ++i)
            to[i] = from[i] | 0xff000000u;
        return;
    }
    for (int i = 0; i < n; ++i) {
        const QRgb pixel = from[i] | 0xff000000u;
        if (skipClear && pixel == clear)
            continue;
        to[i] = mode == CopyMode::And ? (to[i] & pixel) | 0xff000000u : pixel;
    }
}

QRgb* Canvas::Row(int y)
{
    return reinterpret_cast<QRgb*>(image_.scanLine(y));
}

void Canvas::FillRect(const QRect& r)
{
    const QRect area = r & clip_;
    const QRgb color = Brush.rgb();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(line + area.left(), line + area.right() + 1, color);
    }
}

void Canvas::FrameRect(const QRect& r)
{
    if (r.isEmpty())
        return;
    FillRect(QRect(r.left(), r.top(), r.width(), 1));
    FillRect(QRect(r.left(), r.bottom(), r.width(), 1));
    FillRect(QRect(r.left(), r.top(), 1, r.height()));
    FillRect(QRect(r.right(), r.top(), 1, r.height()));
}

void Canvas::Rectangle(const QRect& r)
{
    FillRect(r);
    const QColor brush = Brush;
    Brush = Pen;
    FrameRect(r);
    Brush = brush;
}

void Canvas::SetPixel(int x, int y, QColor color)
{
    if (clip_.contains(x, y))
        reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = color.rgb();
}

void Canvas::Draw(int x, int y, const QImage& picture, bool transparent)
{
    if (picture.isNull())
        return;
    const QImage source = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    const QRgb clear = TransparentColorOf(source);
    const QRect area = QRect(x, y, source.width(), source.height()) & clip_;
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(ty - y)) + (area.left() - x);
        PutRow(Row(ty) + area.left(), from, area.width(), Mode, transparent, clear);
    }
}

void Canvas::StretchDraw(const QRect& target, const QImage& picture, bool transparent)
{
    if (picture.isNull() || target.isEmpty())
        return;
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb clear = TransparentColorOf(source);
    const QRect area = target & clip_;
    if (area.isEmpty())
        return;
    const int sw = source.width();
    const int sh = source.height();
    std::vector<QRgb> row(area.width());
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        const int sy = static_cast<int>(qint64(ty - target.top()) * sh / target.height());
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        for (int tx = area.left(); tx <= area.right(); ++tx)
            row[tx - area.left()] = from[qint64(tx - target.left()) * sw / target.width()];
        PutRow(Row(ty) + area.left(), row.data(), area.width(), Mode, transparent, clear);
    }
}

void Canvas::CopyRect(const QRect& to, const QImage& source, const QRect& from)
{
    // Clip the source to the image, then the destination to the clip, moving both together.
    QRect src = from & source.rect();
    QRect dst = src.translated(to.topLeft() - from.topLeft());
    dst &= clip_;
    src = dst.translated(from.topLeft() - to.topLeft());
    if (dst.isEmpty())
        return;
    const QImage rgb = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    for (int dy = 0; dy < dst.height(); ++dy) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(src.top() + dy)) + src.left();
        PutRow(Row(dst.top() + dy) + dst.left(), line, dst.width(), Mode, false, 0);
    }
}

} // namespace toolkit
