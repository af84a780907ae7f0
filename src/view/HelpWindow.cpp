#include "view/HelpWindow.h"

#include "language/Translation.h"

#include <QCoreApplication>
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
    auto* browser = new QTextBrowser(window);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    window->resize(560, 520);
    return window;
}

// The title and the page in the language shown.
void ShowTexts(QDialog& window)
{
    window.setWindowTitle(QCoreApplication::translate("HelpWindow", "Kebda 1.1 - Súgó"));
    const bool english = language::Current() == language::Language::English;
    auto* browser = window.findChild<QTextBrowser*>();
    browser->setSource(QUrl(english ? QStringLiteral("qrc:/HELP_EN") : QStringLiteral("qrc:/HELP")),
                       QTextDocument::HtmlResource);
    browser->verticalScrollBar()->setValue(0);  // the contents stand at the top
}

} // namespace

QDialog* ShowHelpWindow(QWidget& owner)
{
    EnsureHelpResource();
    QDialog* window = owner.findChild<QDialog*>(HelpWindowName, Qt::FindDirectChildrenOnly);
    if (!window)
        window = CreateHelpWindow(owner);
    ShowTexts(*window);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void RetranslateHelpWindow(QWidget& owner)
{
    if (auto* window = owner.findChild<QDialog*>(HelpWindowName, Qt::FindDirectChildrenOnly))
        ShowTexts(*window);
}

} // namespace view
