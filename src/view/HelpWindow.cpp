/*
 * Keeps one help dialog per owner, in the language now shown. The dialog is looked up among the
 * owner's direct children by its object name, so a second call reuses it instead of building
 * another. RetranslateHelpWindow finds it the same way and does nothing when there is none.
 * ShowTexts sets the title and loads the English page, or the other page for any other language.
 * Loading a page also returns the view to its top.
 */
#include "view/HelpWindow.h"

#include "language/Translation.h"
#include "toolkit/SpokenLine.h"
#include "view/HelpBrowser.h"

#include <QCoreApplication>
#include <QDialog>
#include <QStatusBar>
#include <QVBoxLayout>

// The help lives in a static library, so its resources are registered by hand (at global
// scope, where the registration function is declared).
static void EnsureHelpResource()
{
    // The static local runs the registration only once, on the first call.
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
    auto* status = new QStatusBar(window);
    status->setSizeGripEnabled(false);
    auto* section = new toolkit::SpokenLine(status);
    status->addWidget(section, 1);
    auto* browser = new HelpBrowser(*section, window);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(browser);
    layout->addWidget(status);
    window->resize(560, 520);
    return window;
}

// The title and the page in the language shown.
void ShowTexts(QDialog& window)
{
    window.setWindowTitle(QCoreApplication::translate("HelpWindow", "Kebda 1.1 - Súgó"));
    const bool english = language::Current() == language::Language::English;
    // The dialog was built by CreateHelpWindow, which gave it exactly one HelpBrowser, so this
    // lookup finds it.
    window.findChild<HelpBrowser*>()->ShowPage(
        QUrl(english ? QStringLiteral("qrc:/HELP_EN") : QStringLiteral("qrc:/HELP")),
        english ? QStringLiteral("keyboard") : QStringLiteral("billentyuzet"));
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
