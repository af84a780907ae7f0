#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Window tests share one application object, as the game has.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Preferences go to a scratch folder, never the developer's own.
    QTemporaryDir settingsDir;
    QCoreApplication::setOrganizationName(QStringLiteral("Kebda"));
    QCoreApplication::setApplicationName(QStringLiteral("KebdaTest"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
