#pragma once

#include "toolkit/Control.h"

#include <QFont>

class QWidget;

namespace toolkit {

class Surface;

// A control that is a real widget above the canvas. Its bounds are table units; the surface
// places the widget over them and sizes its font to the table's scale.
class WindowedControl : public Control {
public:
    WindowedControl(Surface& surface, QWidget& widget, QString name, const QRect& bounds, bool visible);

    QRect Bounds() const override { return bounds_; }
    void SetBounds(const QRect& bounds) override;
    bool Visible() const override;
    void SetVisible(bool visible) override;

    // The font at 100 %; the widget shows it scaled.
    QFont BaseFont;
    void SetBaseFont(const QFont& font);

    // Follows the surface's scale: place, font, and whatever else a kind of widget scales.
    virtual void Rescale(qreal factor);

protected:
    Surface& surface_;
    QWidget& widget_;

private:
    QRect bounds_;
};

} // namespace toolkit
