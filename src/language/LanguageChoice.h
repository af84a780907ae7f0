#pragma once

#include <QString>
#include <QStringList>

namespace language {

enum class Language { Hungarian, English };

// What the player asked for in the settings; System follows the desktop.
enum class Preference { Hungarian, English, System };

// Hungarian unless the user's interface languages, in order, name English before Hungarian.
// The C (POSIX) locale is Hungarian, whatever else the environment lists. A stored
// preference other than System decides alone.
Language Choose(Preference preference, const QString& localeName, const QStringList& uiLanguages);

// The preference kept in the settings ("ui/language": hu, en or system; missing or unknown
// means system).
Preference StoredPreference();
void StorePreference(Preference preference);

// The choice for this desktop and the stored preference.
Language StartupLanguage();

} // namespace language
