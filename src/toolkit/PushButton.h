#pragma once

#include "toolkit/WindowedControl.h"

#include <QPushButton>

namespace toolkit {

class Surface;

// A push button, optionally with a glyph whose lower-left colour is see-through.
class PushButton : public QPushButton, public WindowedControl {
public:
    PushButton(Surface& surface, const QString& name, const QRect& bounds, bool visible);

    void SetHint(const QString& hint) override;
    // The key that does what a click does, named in the tooltip after the hint.
    void SetKeyHint(const QString& keyHint);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // A glyph made for a whole scale (its device pixel ratio) shows at its size in table units.
    void SetGlyph(const QImage& glyph);
    void SetBold(bool bold);
    void SetCursorShape(Qt::CursorShape shape);
    void SetShowHint(bool show);

    void Rescale(qreal factor) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ShowToolTip();

    QString keyHint_;
    QSize glyphSize_;
};

} // namespace toolkit
