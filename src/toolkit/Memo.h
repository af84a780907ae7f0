#pragma once

#include "toolkit/Control.h"

#include <QPlainTextEdit>

namespace toolkit {

class Surface;

class Memo : public QPlainTextEdit, public Control {
public:
    Memo(Surface& surface, const QString& name, const QRect& bounds, bool visible);

    QRect Bounds() const override { return geometry(); }
    void SetBounds(const QRect& bounds) override { setGeometry(bounds); }
    bool Visible() const override { return !isHidden(); }
    void SetVisible(bool visible) override { setVisible(visible); }

    void Clear() { clear(); }
    void Append(const QString& line) { appendPlainText(line); }
    QStringList Lines() const;
};

} // namespace toolkit
