/*
 * Checks how the interface language is picked and kept. Choose weighs a stored preference against
 * the system locale name and the ordered UI language list. StorePreference and StoredPreference
 * keep that preference in QSettings under ui/language, and StartupLanguage reads it from there.
 * The tests write to that shared settings key, so each one that changes it removes it before
 * ending.
 */
#include "language/LanguageChoice.h"

#include <QSettings>

#include <gtest/gtest.h>

using language::Choose;
using language::Language;
using language::Preference;

namespace {

// One row of the table: what names the case in a failure message, the next three are Choose's
// inputs, and expected is its answer.
struct ChoiceCase {
    const char* what;
    Preference preference;
    const char* localeName;
    QStringList uiLanguages;
    Language expected;
};

} // namespace

TEST(LanguageChoice, HungarianUnlessEnglishComesFirstOrIsAskedFor)
{
    // The list a German desktop gives; it is used alone, and again with English and Hungarian
    // after it.
    const QStringList german{"de", "de-Latn-DE", "de-DE"};
    // The C and POSIX locales keep Hungarian even when the list names English. Otherwise the first
    // of en or hu in the list wins, in any case and with - or _. An entry such as ens is not en. A
    // stored preference overrides all of this.
    const ChoiceCase cases[] = {
        {"C locale", Preference::System, "C", {"C"}, Language::Hungarian},
        {"C locale with LANGUAGE=en", Preference::System, "C", {"en", "en-Latn-US", "en-US"}, Language::Hungarian},
        {"POSIX", Preference::System, "POSIX", {}, Language::Hungarian},
        {"nothing listed", Preference::System, "de_DE", {}, Language::Hungarian},
        {"English desktop", Preference::System, "en_US", {"en-US", "en-Latn-US", "en"}, Language::English},
        {"British underscore form", Preference::System, "en_GB", {"en_GB"}, Language::English},
        {"upper case", Preference::System, "en_US", {"EN-us"}, Language::English},
        {"Hungarian desktop", Preference::System, "hu_HU", {"hu-HU", "hu-Latn-HU", "hu"}, Language::Hungarian},
        {"German only", Preference::System, "de_DE", german, Language::Hungarian},
        {"German, then English, then Hungarian", Preference::System, "de_DE", german + QStringList{"en", "hu"}, Language::English},
        {"Hungarian before English", Preference::System, "hu_HU", {"hu", "en"}, Language::Hungarian},
        {"not English, only starting alike", Preference::System, "eo", {"eo", "ens", "en"}, Language::English},
        {"stored Hungarian beats an English desktop", Preference::Hungarian, "en_US", {"en-US"}, Language::Hungarian},
        {"stored English beats a Hungarian desktop", Preference::English, "hu_HU", {"hu-HU"}, Language::English},
        {"stored English beats the C locale", Preference::English, "C", {"C"}, Language::English},
    };
    for (const ChoiceCase& c : cases)
        EXPECT_EQ(Choose(c.preference, QString::fromLatin1(c.localeName), c.uiLanguages), c.expected) << c.what;
}

TEST(LanguageChoice, ThePreferenceIsKeptUnderUiLanguage)
{
    const struct {
        Preference stored;
        const char* value;
    } cases[] = {{Preference::Hungarian, "hu"}, {Preference::English, "en"}, {Preference::System, "system"}};
    for (const auto& c : cases) {
        // Each stored value must land in the settings as its short text and read back unchanged.
        language::StorePreference(c.stored);
        EXPECT_EQ(QSettings().value("ui/language").toString(), QString::fromLatin1(c.value));
        EXPECT_EQ(language::StoredPreference(), c.stored) << c.value;
    }
    // A value written by hand that means nothing follows the system.
    for (const char* odd : {"", "english", "EN", "de"}) {
        // Only the exact lowercase texts are recognised: a full name, upper case or another
        // language code all read back as System.
        QSettings().setValue("ui/language", QString::fromLatin1(odd));
        EXPECT_EQ(language::StoredPreference(), Preference::System) << odd;
    }
    // An absent key also means System; removing it leaves the settings clean for the tests after.
    QSettings().remove("ui/language");
    EXPECT_EQ(language::StoredPreference(), Preference::System);
}

TEST(LanguageChoice, AStoredChoiceDecidesAtStartUpWhateverTheDesktop)
{
    // Both directions are checked, so a result that only matched the machine's own language cannot
    // pass twice.
    language::StorePreference(Preference::English);
    EXPECT_EQ(language::StartupLanguage(), Language::English);
    language::StorePreference(Preference::Hungarian);
    EXPECT_EQ(language::StartupLanguage(), Language::Hungarian);
    QSettings().remove("ui/language");
}
