#pragma once

#include <QString>

class QWidget;

namespace toolkit {

void ShowMessage(QWidget* parent, const QString& title, const QString& text);
// A question with Yes and No, No the default; true for Yes.
bool AskQuestion(QWidget* parent, const QString& title, const QString& text);

// The program is quitting: every open dialog and window is closed, a dialog waiting for an
// answer returns as refused, and from now on no message or question shows at all.
void CloseAllForQuit();
bool QuitAsked();

} // namespace toolkit
