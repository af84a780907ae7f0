/*
 * Keeps a windowless control's bounds and visibility and reports each change to the Surface as an
 * invalidated rectangle. Unchanged values return early, so no repaint is requested.
 */
#include "toolkit/GraphicControl.h"

#include "toolkit/Surface.h"

namespace toolkit {

GraphicControl::GraphicControl(Surface& surface, QString name, const QRect& bounds, bool visible)
    : Control(std::move(name)), surface_(surface), bounds_(bounds), visible_(visible)
{
}

void GraphicControl::SetBounds(const QRect& bounds)
{
    if (bounds == bounds_)
        return;
    // The old rectangle is invalidated before the move and the new one after it, so both the
    // uncovered area and the new area are redrawn.
    Invalidate();
    bounds_ = bounds;
    Invalidate();
}

void GraphicControl::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    Invalidate();
}

void GraphicControl::Invalidate()
{
    surface_.Invalidate(bounds_);
}

void GraphicControl::RepaintNow()
{
    surface_.RepaintNow(bounds_);
}

} // namespace toolkit
