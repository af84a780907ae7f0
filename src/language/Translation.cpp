#include "language/Translation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

#include <stdexcept>

namespace language {

namespace {

Language current = Language::Hungarian;
bool applied = false;

QTranslator& English()
{
    static QTranslator translator;
    static const bool loaded = translator.load(QStringLiteral(":/i18n/kebda_en.qm"));
    if (!loaded)
        throw std::runtime_error("the built-in English translation is missing");
    return translator;
}

// Qt's own texts (standard buttons, the file dialog, a text box's menu) in Hungarian, from the
// translations Debian installs beside Qt; Qt's own language is English.
QTranslator& QtHungarian()
{
    static QTranslator translator;
    static const bool loaded =
        translator.load(QStringLiteral("qtbase_hu"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    (void)loaded;  // without them Qt's few texts stay English; the game's own are unaffected
    return translator;
}

} // namespace

void Apply(Language language)
{
    if (applied && language == current)
        return;
    if (language == Language::English) {
        QCoreApplication::removeTranslator(&QtHungarian());
        QCoreApplication::installTranslator(&English());
    } else {
        QCoreApplication::removeTranslator(&English());
        QCoreApplication::installTranslator(&QtHungarian());
    }
    current = language;
    applied = true;
    // The application posts LanguageChange to every window; deliver it now, so the texts
    // have changed when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

Language Current()
{
    return current;
}

QLocale CurrentLocale()
{
    return current == Language::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                        : QLocale(QLocale::Hungarian, QLocale::Hungary);
}

} // namespace language
