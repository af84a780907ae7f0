/*
 * Fills the label's bounds with the background colour, then draws the caption over it from the
 * top-left corner. Setting a caption equal to the current one leaves the control as it is, with no
 * repaint.
 */
#include "toolkit/LabelControl.h"

#include "toolkit/Canvas.h"

#include <QPainter>

namespace toolkit {

void LabelControl::SetCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    Invalidate();
}

void LabelControl::Paint(Canvas& canvas) const
{
    const QRect bounds = Bounds();
    canvas.Brush = Background;
    canvas.FillRect(bounds);
    // A painter on the canvas's image, clipped to the canvas clip, keeps the text inside the area
    // being redrawn.
    QPainter painter(&canvas.Image());
    painter.setClipRect(canvas.Clip());
    painter.setFont(Font);
    painter.setPen(TextColor);
    const int flags = Qt::AlignLeft | Qt::AlignTop | (WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    painter.drawText(bounds, flags, caption_);
}

} // namespace toolkit
