#pragma once

#include <QString>

class QWidget;

namespace toolkit {

void ShowMessage(QWidget* parent, const QString& title, const QString& text);
// A question with Yes and No, No the default; true for Yes.
bool AskQuestion(QWidget* parent, const QString& title, const QString& text);

} // namespace toolkit
