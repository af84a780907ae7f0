#pragma once

#include "language/LanguageChoice.h"

#include <QLocale>

namespace language {

// Puts the program's texts into the language at once: English installs the built-in
// translation, Hungarian (the texts of the source) removes it; Qt's own texts follow. Every
// widget then gets a LanguageChange event and sets its texts again.
void Apply(Language language);

// The language the texts are in now; Hungarian until Apply says otherwise.
Language Current();

// Numbers and dates as the language shown writes them (decimal comma in Hungarian, point in
// English).
QLocale CurrentLocale();

} // namespace language
