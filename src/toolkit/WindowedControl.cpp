/*
 * Keeps a widget's place and font in step with its table-unit bounds: every placement goes through
 * the surface's WidgetRect, and the font is BaseFont scaled by the surface's factor.
 */
#include "toolkit/WindowedControl.h"

#include "toolkit/Surface.h"
#include "toolkit/Zoom.h"

#include <QWidget>

#include <utility>

namespace toolkit {

WindowedControl::WindowedControl(Surface& surface, QWidget& widget, QString name, const QRect& bounds, bool visible)
    : Control(std::move(name)), BaseFont(widget.font()), surface_(surface), widget_(widget), bounds_(bounds)
{
    widget_.setObjectName(Name());
    widget_.setVisible(visible);
    surface_.AddWindowed(this, &widget_);
    // Rescale is virtual, but from this constructor only this class's version runs.
    Rescale(surface_.Factor());
}

void WindowedControl::SetBounds(const QRect& bounds)
{
    bounds_ = bounds;
    widget_.setGeometry(surface_.WidgetRect(bounds_));
}

bool WindowedControl::Visible() const
{
    // isHidden rather than isVisible, so a control counts as visible even while its window is not
    // yet shown.
    return !widget_.isHidden();
}

void WindowedControl::SetVisible(bool visible)
{
    widget_.setVisible(visible);
}

void WindowedControl::SetBaseFont(const QFont& font)
{
    BaseFont = font;
    Rescale(surface_.Factor());
}

void WindowedControl::Rescale(qreal factor)
{
    widget_.setGeometry(surface_.WidgetRect(bounds_));
    widget_.setFont(ScaledFont(BaseFont, factor));
}

} // namespace toolkit
