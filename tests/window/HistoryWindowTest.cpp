/*
 * Tests the deal history that the window keeps in Kebda.db in the fixture's folder. One test
 * checks that settled and abandoned deals are recorded in order. Another checks that a database
 * that cannot be read is reported once, left byte for byte as it was, and the scores are still
 * saved. Others check that a second window on the same scores records nothing, and that the
 * statistics window's font follows the table's zoom.
 */
#include "DealEnding.h"
#include "WindowFixture.h"

#include "game/ScoreFile.h"
#include "history/DealHistory.h"
#include "statistics/StatisticsWindow.h"

#include <QApplication>
#include <QFile>

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty array, which cannot equal the 3000 bytes checked against
    // below.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

using HistoryWindow = WindowFixture;

TEST_F(HistoryWindow, SettledAndAbandonedDealsAreKeptBesideTheScoreFile)
{
    TForm1& f = Open();
    f.NewGame();
    SettleWithSeatTwoOut(f);
    f.NewGame();
    f.NewGame();  // the second deal is dropped unsettled
    // The window is destroyed before this test opens the database itself and reads the rows.
    form.reset();

    kebda::DealHistory history;
    ASSERT_TRUE(history.Open(dir.filePath(QStringLiteral("Kebda.db"))));
    const std::vector<kebda::HistoryRow> rows = history.Load();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Deal.Winner, 2);
    EXPECT_EQ(rows[0].Deal.Scores, (kebda::PerPlayer<int>{97, 110, 98, 95}));
    EXPECT_EQ(rows[0].Level, kebda::ClassicLevel);
    EXPECT_TRUE(rows[1].Deal.Abandoned);
    EXPECT_EQ(rows[1].Deal.Starter, 2);
    EXPECT_EQ(rows[1].Deal.Auction, kebda::AuctionOutcome::Unsettled) << "dropped before its first card";
    // The rows come back in the order the deals ended.
    EXPECT_LE(rows[0].EndedAt, rows[1].EndedAt);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

TEST_F(HistoryWindow, AHistoryThatCannotBeUsedIsReportedOnceAndTheScoresAreSavedAsEver)
{
    const QString dbPath = dir.filePath(QStringLiteral("Kebda.db"));
    {
        // 3000 bytes of one letter make a file that is not a usable database. At the end the file
        // must still hold exactly these bytes.
        QFile db(dbPath);
        ASSERT_TRUE(db.open(QIODevice::WriteOnly));
        db.write(QByteArray(3000, 'k'));
    }
    TForm1& f = Open();
    // Three settled deals and two abandoned ones still yield exactly one problem report.
    for (int deal = 0; deal < 3; ++deal) {
        f.NewGame();
        SettleWithSeatTwoOut(f);
    }
    f.NewGame();
    f.NewGame();

    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("Kebda.db"))) << problems[0].toStdString();
    EXPECT_TRUE(problems[0].contains(QStringLiteral("sérült"))) << problems[0].toStdString();
    const kebda::ReadOutcome saved = kebda::ReadScoreFile(ScoreFile());
    ASSERT_EQ(saved.Status, kebda::ReadStatus::Read);
    EXPECT_EQ(saved.Contents.Scores, (kebda::PerPlayer<int>{91, 130, 94, 85}));
    EXPECT_EQ(FileBytes(dbPath), QByteArray(3000, 'k'));
}

TEST_F(HistoryWindow, ASecondWindowOnTheSameScoresKeepsNoHistory)
{
    TForm1& first = Open();
    // A second window in the same folder. Its problems are collected apart from the fixture's.
    TForm1 second;
    second.FlightPaceMicroseconds = 0;
    QStringList secondProblems;
    second.ReportProblem = [&secondProblems](const QString& text) { secondProblems << text; };
    second.show();
    ASSERT_EQ(secondProblems.size(), 1);  // the scores are in use elsewhere
    second.NewGame();
    SettleWithSeatTwoOut(second);
    second.NewGame();
    // Settling and leaving a deal in the second window adds no report, and its deal is not in the
    // history either.
    EXPECT_EQ(secondProblems.size(), 1);

    first.NewGame();
    SettleWithSeatTwoOut(first);
    kebda::DealHistory history;
    ASSERT_TRUE(history.Open(dir.filePath(QStringLiteral("Kebda.db"))));
    // Only the first window's settled deal is in the history.
    EXPECT_EQ(history.Load().size(), 1u);
}

TEST_F(HistoryWindow, TheStatisticsWindowFollowsTheTablesZoom)
{
    TForm1& f = Open();
    f.NewGame();
    SettleWithSeatTwoOut(f);
    // Twice the client area gives a zoom factor of 2.
    f.resize(TForm1::ClientArea * 2);
    QCoreApplication::processEvents();
    ASSERT_EQ(f.Factor(), 2.0);
    f.OnKeyDown(Qt::Key_F3, Qt::NoModifier);
    auto* statistics = f.findChild<StatisticsWindow*>();
    ASSERT_NE(statistics, nullptr);
    const QFont app = QApplication::font();
    // The application font may be sized in points or in pixels. The check doubles whichever one is
    // set.
    if (app.pointSizeF() > 0)
        EXPECT_DOUBLE_EQ(statistics->font().pointSizeF(), 2 * app.pointSizeF());
    else
        EXPECT_EQ(statistics->font().pixelSize(), 2 * app.pixelSize());
    statistics->close();
}

