#pragma once

#include "toolkit/Control.h"

namespace toolkit {

class Canvas;
class Surface;

// A control without a window of its own, drawn into the window's canvas in stacking order.
class GraphicControl : public Control {
public:
    GraphicControl(Surface& surface, QString name, const QRect& bounds, bool visible);

    QRect Bounds() const override { return bounds_; }
    void SetBounds(const QRect& bounds) override;
    bool Visible() const override { return visible_; }
    void SetVisible(bool visible) override;

    // Draws the control at its place; the canvas clip limits what it touches.
    virtual void Paint(Canvas& canvas) const = 0;

    // Repaints the control's rectangle now (the table under it, then the controls over it).
    void RepaintNow();

    // A control that only marks something on the table lets the pointer through to what
    // lies below it.
    bool TakesPointer = true;

protected:
    void Invalidate();

private:
    Surface& surface_;
    QRect bounds_;
    bool visible_;
};

} // namespace toolkit
