/*
 * Translates text the core wrote in Hungarian into the language shown by matching it against a
 * fixed list of the core's forms. A form without %n must equal the whole text; a form with %n is
 * split around it, and the text must start and end with those two pieces and hold a plain decimal
 * count between them, which is passed as the plural number. Hungarian, and any text that matches
 * no form, is returned as it came.
 */
#include "language/CoreTexts.h"

#include "language/Translation.h"

#include <QCoreApplication>

namespace language {

namespace {

// The core's forms, word for word; %n stands for a count of points.
constexpr const char* Context = "CoreText";
// Matching is by exact equality with the core's output, leading spaces included, so each entry
// must keep the core's spelling to the character; each entry is also marked for the translation
// tools under the same context FromCore looks up.
constexpr const char* Forms[] = {
    QT_TRANSLATE_N_NOOP("CoreText", " Megveszem a kezdést %n pontért!"),
    QT_TRANSLATE_N_NOOP("CoreText", " Eladom a kezdést %n pontért!"),
    QT_TRANSLATE_NOOP("CoreText", " Passz..."),
    QT_TRANSLATE_N_NOOP("CoreText", " Gratulálok, nyertél %n pontot!"),
    QT_TRANSLATE_N_NOOP("CoreText", " Sajnálom, vesztettél %n pontot!"),
    QT_TRANSLATE_NOOP("CoreText", " Fénykép "),
};

} // namespace

QString FromCore(const std::string& text)
{
    const QString hungarian = QString::fromStdString(text);
    if (Current() == Language::Hungarian)
        return hungarian;
    for (const char* form : Forms) {
        const QString pattern = QString::fromUtf8(form);
        const qsizetype at = pattern.indexOf(QLatin1String("%n"));
        if (at < 0) {
            if (hungarian == pattern)
                return QCoreApplication::translate(Context, form);
            continue;
        }
        const QString before = pattern.left(at);
        const QString after = pattern.mid(at + 2);
        // The length test asks for at least one character between the pieces: " Eladom a kezdést
        // 12 pontért!" splits into " Eladom a kezdést ", "12" and " pontért!".
        if (hungarian.size() <= before.size() + after.size() || !hungarian.startsWith(before) || !hungarian.endsWith(after))
            continue;
        const QString number = hungarian.mid(before.size(), hungarian.size() - before.size() - after.size());
        bool ok = false;
        const int count = number.toInt(&ok);
        // Writing the count back rejects any spelling that reads differently, such as "05" or
        // "+5"; a negative count is refused too.
        if (ok && count >= 0 && QString::number(count) == number)
            return QCoreApplication::translate(Context, form, nullptr, count);
    }
    return hungarian;
}

} // namespace language
