#include "toolkit/MessageBox.h"

#include <QMessageBox>

namespace toolkit {

void ShowMessage(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace toolkit
