#include "toolkit/PushButton.h"

#include "toolkit/Canvas.h"
#include "toolkit/Surface.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPixmap>

namespace toolkit {

PushButton::PushButton(Surface& surface, const QString& name, const QRect& bounds, bool visible)
    : QPushButton(&surface), Control(name)
{
    setObjectName(name);
    setGeometry(bounds);
    setVisible(visible);
    surface.AddWindowed(this, this);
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
    QString tip = ShowHint ? Hint() : QString();
    if (!tip.isEmpty() && !keyHint_.isEmpty())
        tip += QStringLiteral("\n") + keyHint_;
    if (tip != toolTip())
        setToolTip(tip);
}

void PushButton::SetShowHint(bool show)
{
    ShowHint = show;
    SetHint(Hint());
}

void PushButton::SetGlyph(const QImage& glyph)
{
    QPixmap pixmap = QPixmap::fromImage(glyph);
    pixmap.setMask(QBitmap::fromImage(glyph.createMaskFromColor(TransparentColorOf(glyph), Qt::MaskInColor)));
    setIcon(QIcon(pixmap));
    setIconSize(glyph.size());
}

void PushButton::SetBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void PushButton::SetCursorShape(Qt::CursorShape shape)
{
    Cursor = shape;
    setCursor(shape);
}

void PushButton::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(*this, event->button(), event->modifiers(), event->position().toPoint());
    QPushButton::mousePressEvent(event);
}

} // namespace toolkit
