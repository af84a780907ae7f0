#pragma once

#include <QString>

class QWidget;

namespace toolkit {

void ShowMessage(QWidget* parent, const QString& title, const QString& text);

} // namespace toolkit
