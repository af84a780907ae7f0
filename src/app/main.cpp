#include "app/Form1.h"
#include "app/QuitSignals.h"
#include "game/DealNumber.h"
#include "language/Translation.h"
#include "toolkit/MessageBox.h"

#include <QApplication>

#include <cstdio>
#include <exception>
#include <optional>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KEBDA_APP_ID));
    // Preferences (QSettings) land in ~/.config/Kebda/Kebda.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("Kebda"));
    QCoreApplication::setApplicationName(QStringLiteral("Kebda"));
    // Before the window, so that a signal during start-up, or while a message says that the
    // game cannot start, also ends it as the close button does.
    QuitOnSignals(app, [] {
        toolkit::CloseAllForQuit();
        QCoreApplication::quit();
    });
    try {
        language::Apply(language::StartupLanguage());
        // kebda-launch could not make the folder for the scores: started from a menu, the
        // player sees no terminal, so the game's own box says why. 0 once it was said.
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.size() == 4 && arguments[1] == QLatin1String("--data-folder-failed")) {
            toolkit::ShowMessage(nullptr, QStringLiteral("Kebda"),
                                 QCoreApplication::translate("main",
                                                             "A Kebda nem indítható: nem hozható létre a mappa, "
                                                             "ahol a pontokat tartja:\n%1\n%2")
                                     .arg(arguments[2], arguments[3]));
            return 0;
        }
        // --deal N: that deal's cards, for practice.
        std::optional<int> dealNumber;
        if (const qsizetype at = arguments.indexOf(QLatin1String("--deal")); at > 0) {
            if (at + 1 < arguments.size())
                dealNumber = kebda::ParseDealNumber(arguments[at + 1].toStdString());
            if (!dealNumber) {
                std::fputs(qPrintable(QCoreApplication::translate(
                               "main", "kebda: a --deal után egy osztás száma áll, legfeljebb kilenc számjegy.\n")),
                           stderr);
                return 2;
            }
        }
        TForm1 Form1;
        Form1.OnCreate();
        Form1.show();
        // A signal while a start-up message was open: the window is closed already.
        if (toolkit::QuitAsked())
            return 0;
        if (dealNumber)
            Form1.PlayDealNumber(*dealNumber);
        return app.exec();
    } catch (const std::exception& broken) {
        toolkit::ShowMessage(nullptr, QStringLiteral("Kebda"),
                             QCoreApplication::translate("main", "A program nem indítható:\n%1")
                                 .arg(QString::fromStdString(broken.what())));
        return 1;
    }
}
