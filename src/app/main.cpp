#include "app/Form1.h"
#include "app/QuitSignals.h"
#include "language/Translation.h"
#include "toolkit/MessageBox.h"

#include <QApplication>

#include <exception>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KEBDA_APP_ID));
    // Preferences (QSettings) land in ~/.config/Kebda/Kebda.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("Kebda"));
    QCoreApplication::setApplicationName(QStringLiteral("Kebda"));
    try {
        language::Apply(language::StartupLanguage());
        TForm1 Form1;
        QuitOnSignals(app, [&Form1] {
            Form1.close();
            QCoreApplication::quit();
        });
        Form1.OnCreate();
        Form1.show();
        return app.exec();
    } catch (const std::exception& broken) {
        toolkit::ShowMessage(nullptr, QStringLiteral("Kebda"),
                             QCoreApplication::translate("main", "A program nem indítható:\n%1")
                                 .arg(QString::fromStdString(broken.what())));
        return 1;
    }
}
