#include "toolkit/Memo.h"

#include "toolkit/Surface.h"

namespace toolkit {

Memo::Memo(Surface& surface, const QString& name, const QRect& bounds, bool visible)
    : QPlainTextEdit(&surface), Control(name)
{
    setObjectName(name);
    setGeometry(bounds);
    setVisible(visible);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    surface.AddWindowed(this, this);
}

QStringList Memo::Lines() const
{
    return toPlainText().split(QLatin1Char('\n'));
}

} // namespace toolkit
