#pragma once

#include "toolkit/WindowedControl.h"

#include <QPlainTextEdit>

namespace toolkit {

class Surface;

class Memo : public QPlainTextEdit, public WindowedControl {
public:
    Memo(Surface& surface, const QString& name, const QRect& bounds, bool visible);

    void Clear() { clear(); }
    void Append(const QString& line) { appendPlainText(line); }
    QStringList Lines() const;
};

} // namespace toolkit
