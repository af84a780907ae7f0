/*
 * Picks the interface language from the player's stored preference and the desktop locale, and
 * keeps that preference in QSettings under one key. Choose takes all its inputs as arguments, and
 * StartupLanguage feeds it the stored setting and the system locale.
 */
#include "language/LanguageChoice.h"

#include <QLocale>
#include <QSettings>

namespace language {

namespace {

const QString PreferenceKey = QStringLiteral("ui/language");

} // namespace

Language Choose(Preference preference, const QString& localeName, const QStringList& uiLanguages)
{
    if (preference == Preference::Hungarian)
        return Language::Hungarian;
    if (preference == Preference::English)
        return Language::English;
    // This check comes before the interface languages, so a C locale still gives Hungarian when
    // English is listed.
    if (localeName == QLatin1String("C") || localeName == QLatin1String("POSIX"))
        return Language::Hungarian;
    for (const QString& tag : uiLanguages) {
        // "en", "en-US", "en_GB", "en-Latn-US": the language is what stands before the first separator.
        const QString code = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (code == QLatin1String("hu"))
            return Language::Hungarian;
        if (code == QLatin1String("en"))
            return Language::English;
    }
    return Language::Hungarian;
}

Preference StoredPreference()
{
    const QString stored = QSettings().value(PreferenceKey).toString();
    if (stored == QLatin1String("hu"))
        return Preference::Hungarian;
    if (stored == QLatin1String("en"))
        return Preference::English;
    return Preference::System;
}

void StorePreference(Preference preference)
{
    // System is written as "system", which StoredPreference reads back as System because it
    // matches neither "hu" nor "en".
    const char* value = preference == Preference::Hungarian ? "hu" : preference == Preference::English ? "en" : "system";
    QSettings().setValue(PreferenceKey, QString::fromLatin1(value));
}

Language StartupLanguage()
{
    const QLocale system = QLocale::system();
    return Choose(StoredPreference(), system.name(), system.uiLanguages());
}

} // namespace language
