#include "toolkit/SpokenLine.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace toolkit {

namespace {

QAccessibleInterface* NoticeOf(const QString&, QObject* object)
{
    if (auto* line = dynamic_cast<SpokenLine*>(object))
        return new QAccessibleWidget(line, QAccessible::Notification);
    return nullptr;
}

} // namespace

SpokenLine::SpokenLine(QWidget* parent) : QLabel(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(NoticeOf);
        return true;
    }();
    (void)installed;
}

void SpokenLine::Show(const QString& text)
{
    setText(text);
    setAccessibleName(text);
}

void SpokenLine::Say(const QString& text)
{
    Show(text);
    // A reader speaks a notice when it shows; this one stays shown, so it is shown anew.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace toolkit
