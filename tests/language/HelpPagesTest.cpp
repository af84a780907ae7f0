#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QString Page(const char* name)
{
    QFile file(QStringLiteral(KEBDA_HELP_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

} // namespace

// The English help says all the Hungarian one says: a section, row, item or paragraph added to
// one page alone shows here.
TEST(HelpPages, TheEnglishPageHasTheHungarianPagesShape)
{
    const QString hungarian = Page("kebda-sugo.html");
    const QString english = Page("kebda-help-en.html");
    for (const char* tag : {"<h2", "<h3", "<tr>", "<li>", "<p", "href=\"#"}) {
        const QRegularExpression pattern(QRegularExpression::escape(QString::fromLatin1(tag)));
        EXPECT_EQ(english.count(pattern), hungarian.count(pattern)) << tag;
    }
    // Every link of the English page leads to one of its own anchors.
    const QRegularExpression link(QStringLiteral("href=\"#([a-z]+)\""));
    for (auto match = link.globalMatch(english); match.hasNext();) {
        const QString anchor = match.next().captured(1);
        EXPECT_TRUE(english.contains(QStringLiteral("name=\"%1\"").arg(anchor))) << anchor.toStdString();
    }
}
