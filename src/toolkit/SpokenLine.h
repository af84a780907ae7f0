#pragma once

#include <QLabel>

namespace toolkit {

// A line of a status bar that a screen reader speaks when told to: it is a notice of the
// status bar, which a reader speaks as it shows, without taking the focus from where it is.
class SpokenLine : public QLabel {
public:
    explicit SpokenLine(QWidget* parent = nullptr);

    // Shows `text` in silence.
    void Show(const QString& text);
    // Shows `text` and has it spoken, the same text again too.
    void Say(const QString& text);
};

} // namespace toolkit
