/*
 * Keeps a picture in RGB32 and paints it through the canvas, either stretched over the bounds or
 * at natural size, optionally centred.
 */
#include "toolkit/ImageControl.h"

#include "toolkit/Canvas.h"

namespace toolkit {

void ImageControl::SetPicture(const QImage& picture)
{
    // Converts once here rather than on every paint; a null picture stays null, and Paint then
    // draws nothing.
    picture_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    Invalidate();
}

void ImageControl::Paint(Canvas& canvas) const
{
    if (picture_.isNull())
        return;
    const QRect bounds = Bounds();
    // Stretch takes precedence over Center.
    if (Stretch) {
        canvas.StretchDraw(bounds, picture_, Transparent);
        return;
    }
    QPoint at = bounds.topLeft();
    // A 40-unit picture in 100-unit bounds is offset by 30; a picture larger than its bounds gets
    // a negative offset.
    if (Center)
        at += QPoint((bounds.width() - TableSizeOf(picture_).width()) / 2,
                     (bounds.height() - TableSizeOf(picture_).height()) / 2);
    canvas.Draw(at.x(), at.y(), picture_, Transparent);
}

} // namespace toolkit
