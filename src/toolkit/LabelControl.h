#pragma once

#include "toolkit/GraphicControl.h"

#include <QColor>
#include <QFont>

namespace toolkit {

// Text on a filled background, wrapped at word boundaries, never sizing itself to the text.
class LabelControl : public GraphicControl {
public:
    using GraphicControl::GraphicControl;

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    QColor Background = Qt::lightGray;
    QColor TextColor = Qt::black;
    QFont Font;
    bool WordWrap = false;

    void Paint(Canvas& canvas) const override;

private:
    QString caption_;
};

} // namespace toolkit
