#include "toolkit/Memo.h"

#include "toolkit/Surface.h"

#include <QSignalBlocker>

namespace toolkit {

Memo::Memo(Surface& surface, const QString& name, const QRect& bounds, bool visible)
    : QPlainTextEdit(&surface), WindowedControl(surface, *this, name, bounds, visible)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void Memo::Clear()
{
    // The document's signals are what the box, and through it a screen reader, follows.
    const QSignalBlocker unseen(isVisible() ? nullptr : document());
    clear();
    changedUnseen_ = changedUnseen_ || !isVisible();
}

void Memo::Append(const QString& line)
{
    const QSignalBlocker unseen(isVisible() ? nullptr : document());
    appendPlainText(line);
    changedUnseen_ = changedUnseen_ || !isVisible();
}

QStringList Memo::Lines() const
{
    return toPlainText().split(QLatin1Char('\n'));
}

void Memo::showEvent(QShowEvent* event)
{
    if (changedUnseen_) {
        // Laid out again from the text, as if it had been written while shown.
        changedUnseen_ = false;
        setPlainText(toPlainText());
        moveCursor(QTextCursor::End);
    }
    QPlainTextEdit::showEvent(event);
}

} // namespace toolkit
