#include "view/HelpWindow.h"

#include <QDialog>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

// The help lives in a static library, so its resources are registered by hand (at global
// scope, where the registration function is declared).
static void EnsureHelpResource()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    (void)registered;
}

namespace view {

namespace {

const QString HelpWindowName = QStringLiteral("HelpWindow");

QDialog* CreateHelpWindow(QWidget& owner)
{
    auto* window = new QDialog(&owner);
    window->setObjectName(HelpWindowName);
    window->setWindowTitle(QStringLiteral("Kebda 1.1 - Súgó"));
    auto* browser = new QTextBrowser(window);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    window->resize(560, 520);
    return window;
}

} // namespace

QDialog* ShowHelpWindow(QWidget& owner)
{
    EnsureHelpResource();
    QDialog* window = owner.findChild<QDialog*>(HelpWindowName, Qt::FindDirectChildrenOnly);
    if (!window)
        window = CreateHelpWindow(owner);
    auto* browser = window->findChild<QTextBrowser*>();
    browser->setSource(QUrl(QStringLiteral("qrc:/HELP")), QTextDocument::HtmlResource);
    browser->verticalScrollBar()->setValue(0);  // the contents stand at the top
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace view
