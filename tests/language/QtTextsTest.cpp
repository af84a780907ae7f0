#include "language/Translation.h"

#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using language::Language;

// Qt's own buttons, such as those of the question before the history is cleared, speak the
// language the window shows.
TEST(QtTexts, StandardButtonsFollowTheLanguageShown)
{
    const struct {
        Language language;
        QString yes;
        QString no;
    } cases[] = {{Language::Hungarian, QStringLiteral("Igen"), QStringLiteral("Nem")},
                 {Language::English, QStringLiteral("Yes"), QStringLiteral("No")},
                 {Language::Hungarian, QStringLiteral("Igen"), QStringLiteral("Nem")}};
    for (const auto& c : cases) {
        language::Apply(c.language);
        QMessageBox question(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(question.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), c.yes);
        EXPECT_EQ(question.button(QMessageBox::No)->text().remove(QLatin1Char('&')), c.no);
    }
}
