/*
 * Wraps a Qt push button as a windowed control. Clicks and presses are passed on to the control's
 * handlers. The tooltip is built from the hint and the key hint. A glyph becomes a masked icon
 * whose size is its table size times the surface's current factor, set again on every rescale.
 */
#include "toolkit/PushButton.h"

#include "toolkit/Canvas.h"
#include "toolkit/Surface.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPixmap>

#include <cmath>

namespace toolkit {

PushButton::PushButton(Surface& surface, const QString& name, const QRect& bounds, bool visible)
    : QPushButton(&surface), WindowedControl(surface, *this, name, bounds, visible)
{
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            OnClick(*this);
    });
}

void PushButton::SetHint(const QString& hint)
{
    Control::SetHint(hint);
    ShowToolTip();
}

void PushButton::SetKeyHint(const QString& keyHint)
{
    keyHint_ = keyHint;
    ShowToolTip();
}

void PushButton::ShowToolTip()
{
    // The key hint shows only after a hint, so a hidden or empty hint leaves the tooltip empty.
    QString tip = ShowHint ? Hint() : QString();
    if (!tip.isEmpty() && !keyHint_.isEmpty())
        tip += QStringLiteral("\n") + keyHint_;
    if (tip != toolTip())
        setToolTip(tip);
}

void PushButton::SetShowHint(bool show)
{
    ShowHint = show;
    // Going through SetHint rebuilds the tooltip under the new setting.
    SetHint(Hint());
}

void PushButton::SetGlyph(const QImage& glyph)
{
    QPixmap pixmap = QPixmap::fromImage(glyph);
    pixmap.setMask(QBitmap::fromImage(glyph.createMaskFromColor(TransparentColorOf(glyph), Qt::MaskInColor)));
    pixmap.setDevicePixelRatio(ScaleOf(glyph));
    setIcon(QIcon(pixmap));
    glyphSize_ = TableSizeOf(glyph);
    // Applies the current factor at once; for example, a glyph 16×16 table units in size gets a
    // 24×24 icon at factor 1.5.
    Rescale(surface_.Factor());
}

void PushButton::SetBold(bool bold)
{
    QFont f = BaseFont;
    f.setBold(bold);
    SetBaseFont(f);
}

void PushButton::SetCursorShape(Qt::CursorShape shape)
{
    Cursor = shape;
    setCursor(shape);
}

void PushButton::Rescale(qreal factor)
{
    WindowedControl::Rescale(factor);
    if (glyphSize_.isValid())
        setIconSize(QSize(int(std::lround(glyphSize_.width() * factor)), int(std::lround(glyphSize_.height() * factor))));
}

void PushButton::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(*this, event->button(), event->modifiers(), event->position().toPoint());
    // The handler sees the press before the base class handles it and before any click follows.
    QPushButton::mousePressEvent(event);
}

} // namespace toolkit
