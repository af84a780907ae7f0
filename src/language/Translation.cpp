#include "language/Translation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>

#include <stdexcept>

namespace language {

namespace {

Language current = Language::Hungarian;

QTranslator& English()
{
    static QTranslator translator;
    static const bool loaded = translator.load(QStringLiteral(":/i18n/kebda_en.qm"));
    if (!loaded)
        throw std::runtime_error("the built-in English translation is missing");
    return translator;
}

} // namespace

void Apply(Language language)
{
    if (language == current)
        return;
    if (language == Language::English)
        QCoreApplication::installTranslator(&English());
    else
        QCoreApplication::removeTranslator(&English());
    current = language;
    // The application posts LanguageChange to every window; deliver it now, so the texts
    // have changed when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

Language Current()
{
    return current;
}

} // namespace language
