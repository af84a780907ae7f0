#pragma once

#include "toolkit/WindowedControl.h"

#include <QPlainTextEdit>

namespace toolkit {

class Surface;

// A text box of lines. Hidden, it changes in silence: a screen reader hears nothing of text
// it cannot see, and hears it whole once the box shows.
class Memo : public QPlainTextEdit, public WindowedControl {
public:
    Memo(Surface& surface, const QString& name, const QRect& bounds, bool visible);

    void Clear();
    void Append(const QString& line);
    QStringList Lines() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool changedUnseen_ = false;
};

} // namespace toolkit
