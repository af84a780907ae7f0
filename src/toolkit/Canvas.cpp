/*
 * Low-level pixel drawing onto a QImage in table units, each unit being scale × scale device
 * pixels, where scale is the image's rounded device pixel ratio. A Canvas keeps a clip in table
 * units and in device pixels, and every drawing routine intersects its device rectangle with that
 * clip before writing scan lines directly. Pictures are brought to RGB32 and, except in
 * StretchDraw, to the canvas's scale through AtScale, then written row by row through PutRow,
 * which applies the copy mode and skips the transparent colour.
 */
#include "toolkit/Canvas.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace toolkit {

QRgb TransparentColorOf(const QImage& picture)
{
    // A null picture has no lower-left pixel, so 0 stands in.
    if (picture.isNull())
        return 0;
    // Alpha is forced opaque so the value compares equal to PutRow's forced-opaque source pixels.
    return picture.pixel(0, picture.height() - 1) | 0xff000000u;
}

int ScaleOf(const QImage& picture)
{
    // Rounds the ratio and never returns less than 1: a ratio of 1.5 gives 2, and 0.4 gives 1.
    return std::max(1, static_cast<int>(std::lround(picture.devicePixelRatio())));
}

QSize TableSizeOf(const QImage& picture)
{
    const int k = ScaleOf(picture);
    // Integer division drops leftover pixels: 101 × 60 pixels at scale 2 is 50 × 30 units.
    return QSize(picture.width() / k, picture.height() / k);
}

Canvas::Canvas(QImage& image) : image_(&image), scale_(ScaleOf(image))
{
    ResetClip();
}

QRect Canvas::Device(const QRect& r) const
{
    // At scale 2, the unit rectangle (3, 4, 10, 5) becomes pixels (6, 8, 20, 10).
    return QRect(r.x() * scale_, r.y() * scale_, r.width() * scale_, r.height() * scale_);
}

void Canvas::SetClip(const QRect& clip)
{
    // Intersecting with the image keeps deviceClip_ inside the image's pixels, which the unchecked
    // scan-line writes below rely on.
    clip_ = clip & QRect(QPoint(0, 0), TableSizeOf(*image_));
    deviceClip_ = Device(clip_);
}

void Canvas::ResetClip()
{
    SetClip(QRect(QPoint(0, 0), TableSizeOf(*image_)));
}

QImage Canvas::AtScale(const QImage& picture) const
{
    // PutRow reads four-byte pixels, so every source is brought to RGB32 first.
    const QImage rgb =
        picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    if (ScaleOf(rgb) == scale_)
        return rgb;
    // Repeating pixels keeps the transparent colour exact; only pictures without a copy for
    // this scale come this way.
    QImage resized = rgb.scaled(TableSizeOf(rgb) * scale_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    resized.setDevicePixelRatio(scale_);
    return resized;
}

// Writes n source pixels (RGB32, so opaque) into a row, honouring the copy mode; `clear`
// pixels are skipped when skipClear is set.
static void PutRow(QRgb* to, const QRgb* from, int n, CopyMode mode, bool skipClear, QRgb clear)
{
    // The fast path copies the whole row when nothing is skipped or combined.
    if (!skipClear && mode == CopyMode::Plain) {
        std::memmove(to, from, sizeof(QRgb) * n);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const QRgb pixel = from[i] | 0xff000000u;
        if (skipClear && pixel == clear)
            continue;
        // And mode combines with the existing pixel, then restores full alpha.
        to[i] = mode == CopyMode::And ? (to[i] & pixel) | 0xff000000u : pixel;
    }
}

QRgb* Canvas::Row(int y)
{
    return reinterpret_cast<QRgb*>(image_->scanLine(y));
}

void Canvas::FillRect(const QRect& r)
{
    // An area outside the clip is empty, its bottom lies above its top, and the loop writes
    // nothing.
    const QRect area = Device(r) & deviceClip_;
    const QRgb color = Brush.rgb();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* line = Row(y);
        std::fill(line + area.left(), line + area.right() + 1, color);
    }
}

void Canvas::FrameRect(const QRect& r)
{
    if (r.isEmpty())
        return;
    // Four one-unit strips; the corners are filled twice, with the same colour.
    FillRect(QRect(r.left(), r.top(), r.width(), 1));
    FillRect(QRect(r.left(), r.bottom(), r.width(), 1));
    FillRect(QRect(r.left(), r.top(), 1, r.height()));
    FillRect(QRect(r.right(), r.top(), 1, r.height()));
}

void Canvas::Rectangle(const QRect& r)
{
    FillRect(r);
    const QColor brush = Brush;
    // FrameRect draws with Brush, so the pen colour is swapped in and then restored.
    Brush = Pen;
    FrameRect(r);
    Brush = brush;
}

void Canvas::SetPixel(int x, int y, QColor color)
{
    const QColor brush = Brush;
    Brush = color;
    FillRect(QRect(x, y, 1, 1));
    Brush = brush;
}

void Canvas::Draw(int x, int y, const QImage& picture, bool transparent)
{
    if (picture.isNull())
        return;
    const QImage source = AtScale(picture);
    const QRgb clear = TransparentColorOf(source);
    const int dx = x * scale_;
    const int dy = y * scale_;
    const QRect area = QRect(dx, dy, source.width(), source.height()) & deviceClip_;
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        // The source row and column are offset by how far the clip moved the area from the
        // picture's own origin.
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(ty - dy)) + (area.left() - dx);
        PutRow(Row(ty) + area.left(), from, area.width(), Mode, transparent, clear);
    }
}

void Canvas::StretchDraw(const QRect& tableTarget, const QImage& picture, bool transparent)
{
    if (picture.isNull() || tableTarget.isEmpty())
        return;
    // The picture's own pixels are sampled, so a sharp copy stays sharp at any scale.
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb clear = TransparentColorOf(source);
    const QRect target = Device(tableTarget);
    const QRect area = target & deviceClip_;
    if (area.isEmpty())
        return;
    const int sw = source.width();
    const int sh = source.height();
    std::vector<QRgb> row(area.width());
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        // Nearest-row sampling in 64 bits: with a target 10 pixels high and a 5-row source, offset
        // 7 reads row 7 × 5 / 10 = 3.
        const int sy = static_cast<int>(qint64(ty - target.top()) * sh / target.height());
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        for (int tx = area.left(); tx <= area.right(); ++tx)
            row[tx - area.left()] = from[qint64(tx - target.left()) * sw / target.width()];
        PutRow(Row(ty) + area.left(), row.data(), area.width(), Mode, transparent, clear);
    }
}

void Canvas::CopyRect(const QRect& to, const QImage& picture, const QRect& from)
{
    const QImage source = AtScale(picture);
    // Clip the source to the image, then the destination to the clip, moving both together.
    QRect src = Device(from) & source.rect();
    const QPoint shift = (to.topLeft() - from.topLeft()) * scale_;
    QRect dst = src.translated(shift) & deviceClip_;
    // The source is recomputed from the clipped destination so both rectangles keep the same size
    // and offset.
    src = dst.translated(-shift);
    if (dst.isEmpty())
        return;
    for (int dy = 0; dy < dst.height(); ++dy) {
        const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(src.top() + dy)) + src.left();
        PutRow(Row(dst.top() + dy) + dst.left(), line, dst.width(), Mode, false, 0);
    }
}

} // namespace toolkit
