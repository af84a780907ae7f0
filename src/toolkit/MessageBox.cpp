/*
 * Shows modal warning and yes/no boxes, and starts quitting by ending open dialogs and closing
 * shown windows. One file-scope flag, set only by CloseAllForQuit, makes the other calls do
 * nothing from then on.
 */
#include "toolkit/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace toolkit {

namespace {

bool quitAsked = false;

} // namespace

void ShowMessage(QWidget* parent, const QString& title, const QString& text)
{
    if (quitAsked)
        return;
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool AskQuestion(QWidget* parent, const QString& title, const QString& text)
{
    // While quitting, the answer is No without asking.
    if (quitAsked)
        return false;
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void CloseAllForQuit()
{
    quitAsked = true;
    // Dialogs first: each runs a loop of its own, which must return before the program can end.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    // Dialogs ended above are hidden by now, so this pass closes only the windows still shown.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->close();
}

bool QuitAsked()
{
    return quitAsked;
}

} // namespace toolkit
