#pragma once

#include "toolkit/Control.h"

#include <QPushButton>

namespace toolkit {

class Surface;

// A push button, optionally with a glyph whose lower-left colour is see-through.
class PushButton : public QPushButton, public Control {
public:
    PushButton(Surface& surface, const QString& name, const QRect& bounds, bool visible);

    QRect Bounds() const override { return geometry(); }
    void SetBounds(const QRect& bounds) override { setGeometry(bounds); }
    bool Visible() const override { return !isHidden(); }
    void SetVisible(bool visible) override { setVisible(visible); }
    void SetHint(const QString& hint) override;
    // The key that does what a click does, named in the tooltip after the hint.
    void SetKeyHint(const QString& keyHint);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    void SetGlyph(const QImage& glyph);
    void SetBold(bool bold);
    void SetCursorShape(Qt::CursorShape shape);
    void SetShowHint(bool show);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ShowToolTip();

    QString keyHint_;
};

} // namespace toolkit
