#include "toolkit/Memo.h"

#include "toolkit/Surface.h"

namespace toolkit {

Memo::Memo(Surface& surface, const QString& name, const QRect& bounds, bool visible)
    : QPlainTextEdit(&surface), WindowedControl(surface, *this, name, bounds, visible)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

QStringList Memo::Lines() const
{
    return toPlainText().split(QLatin1Char('\n'));
}

} // namespace toolkit
