#include "WindowFixture.h"

#include "history/DealHistory.h"
#include "statistics/ScoreColumns.h"
#include "statistics/StatisticsWindow.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

kebda::HistoryRow Row(int winner, kebda::Indexed<int, 1, 4> gains, kebda::Indexed<int, 1, 4> scores)
{
    kebda::HistoryRow row;
    row.EndedAt = QDateTime::currentSecsSinceEpoch() - 3600;
    row.Deal.Winner = winner;
    row.Deal.Multiplier = 1;
    row.Deal.Abandoned = winner == 0;
    row.Deal.Gains = gains;
    row.Deal.Scores = scores;
    row.Deal.Auction = kebda::AuctionOutcome::Bought;
    row.Deal.Price = 4;
    return row;
}

QByteArray FileBytes(const std::filesystem::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

using StatisticsKey = WindowFixture;

TEST_F(StatisticsKey, F3ShowsTheHistoryBesideTheScoreFileAndItsButtonClearsItAfterAsking)
{
    {
        kebda::DealHistory history;
        ASSERT_TRUE(history.Open(dir.filePath(QStringLiteral("Kebda.db"))));
        ASSERT_TRUE(history.Record(Row(1, {9, -3, -4, -2}, {109, 97, 96, 98})));
        ASSERT_TRUE(history.Record(Row(0, {0, 0, 0, 0}, {109, 97, 96, 98})));
        ASSERT_TRUE(history.Record(Row(3, {-2, -1, 5, -2}, {107, 96, 101, 96})));
    }
    TForm1& f = Open();
    f.OnKeyDown(Qt::Key_F3, Qt::NoModifier);
    auto* window = f.findChild<StatisticsWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());

    EXPECT_EQ(window->SeatText(0, 1), QStringLiteral("3"));
    EXPECT_EQ(window->SeatText(1, 1), QStringLiteral("1"));
    EXPECT_EQ(window->SeatText(2, 1), QStringLiteral("33,3 %"));
    EXPECT_EQ(window->SeatText(4, 1), QStringLiteral("+2,33"));
    EXPECT_EQ(window->SeatText(1, 3), QStringLiteral("1"));
    EXPECT_TRUE(window->HumanText().contains(QStringLiteral("Legjobb leosztás: +9 pont")));
    EXPECT_TRUE(window->HumanText().contains(QStringLiteral("Legrosszabb leosztás: -2 pont")));
    EXPECT_TRUE(window->AuctionText().contains(QStringLiteral("Megvett kezdés: 3 (átlagár: 4,0 pont)")));

    f.NewGame();
    f.S.CardsLeft = {0, 2, 2, 2};
    f.S.PlayedCards[1][8] = 5;
    f.GoTimerOn();
    EXPECT_EQ(window->SeatText(0, 1), QStringLiteral("4")) << "an ended deal shows at once";
    EXPECT_EQ(window->SeatText(1, 1), QStringLiteral("2"));
    const QByteArray scoreFile = FileBytes(ScoreFile());

    window->ConfirmClear = [](QWidget*) { return false; };
    window->ClearButton()->click();
    EXPECT_EQ(window->SeatText(0, 1), QStringLiteral("4")) << "not cleared without a yes";
    window->ConfirmClear = [](QWidget*) { return true; };
    window->ClearButton()->click();
    EXPECT_EQ(window->SeatText(0, 1), QStringLiteral("0"));

    f.OnKeyDown(Qt::Key_F3, Qt::NoModifier);
    EXPECT_EQ(f.findChildren<StatisticsWindow*>().size(), 1) << "F3 again brings up the same window";
    bool asked = false;
    window->ConfirmClear = [&asked](QWidget*) { return asked = true, false; };
    const QPointer<StatisticsWindow> guard(window);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_FALSE(asked) << "Enter closes the window and clears nothing";
    EXPECT_TRUE(!guard || !guard->isVisible());
    EXPECT_EQ(FileBytes(ScoreFile()), scoreFile);
    EXPECT_TRUE(problems.isEmpty());
}

TEST(ScoreColumns, KeepEachColumnsEntryExitAndRange)
{
    std::vector<kebda::HistoryRow> rows;
    for (int score : {100, 90, 120, 110, 80, 95, 105})
        rows.push_back(Row(1, {}, {score, 200 - score, 100, 100}));

    const std::vector<kebda::ScoreColumn> few = kebda::ScoreColumns(rows, 50);
    ASSERT_EQ(few.size(), rows.size()) << "one column per deal when they fit";
    EXPECT_EQ(few[2].First[1], 120);
    EXPECT_EQ(few[2].High[1], 120);

    // Seven deals on three columns: deals 0-1, 2-3 and 4-6.
    const std::vector<kebda::ScoreColumn> three = kebda::ScoreColumns(rows, 3);
    ASSERT_EQ(three.size(), 3u);
    struct Expected {
        std::size_t firstRow;
        int first, last, low, high;
    };
    const Expected expected[] = {{0, 100, 90, 90, 100}, {2, 120, 110, 110, 120}, {4, 80, 105, 80, 105}};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(three[c].FirstRow, expected[c].firstRow) << c;
        EXPECT_EQ(three[c].First[1], expected[c].first) << c;
        EXPECT_EQ(three[c].Last[1], expected[c].last) << c;
        EXPECT_EQ(three[c].Low[1], expected[c].low) << c;
        EXPECT_EQ(three[c].High[1], expected[c].high) << c;
        EXPECT_EQ(three[c].High[2], 200 - expected[c].low) << c;
    }
    EXPECT_TRUE(kebda::ScoreColumns({}, 100).empty());
}
