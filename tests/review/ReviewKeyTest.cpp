/*
 * Drives the game window by its keys and buttons to check the review window. F5 opens the newest
 * recorded deal, and the statistics list opens a chosen one. Practice resumes play from the point
 * shown, zoom keys pass between the windows, and opening the statistics starts analysis of older
 * unmarked deals. Each test fills the deal history file in the fixture's folder through Keep
 * before Open, so the opened form finds those rows. Unrecorded rows stand for history entries with
 * nothing to replay, which the review must skip or report.
 */
#include "../window/WindowFixture.h"
#include "PlayedDeal.h"

#include "history/DealHistory.h"
#include "language/Translation.h"
#include "review/ReviewWindow.h"
#include "statistics/StatisticsWindow.h"
#include "toolkit/Zoom.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

using review::ReviewWindow;

namespace {

// A deal of the history without a record, as rows were written before deals were recorded.
kebda::HistoryRow Unrecorded(const kebda::HistoryRow& played, std::int64_t endedAt)
{
    // The deal facts are kept and only the record is cleared, so the row still counts as a deal
    // but cannot be replayed.
    kebda::HistoryRow row = played;
    row.Record.clear();
    row.EndedAt = endedAt;
    return row;
}

class ReviewKey : public WindowFixture {
protected:
    // Rows into the history beside the score file, oldest first.
    void Keep(std::initializer_list<kebda::HistoryRow> rows)
    {
        kebda::DealHistory history;
        // An ASSERT inside this void helper returns only from Keep, so after a failed open the
        // test goes on with fewer rows.
        ASSERT_TRUE(history.Open(dir.filePath(QStringLiteral("Kebda.db"))));
        for (const kebda::HistoryRow& row : rows)
            ASSERT_TRUE(history.Record(row));
    }
};

} // namespace

TEST_F(ReviewKey, F5ShowsTheNewestRecordedDealBesideTheTableWhichPlaysOn)
{
    kebda::HistoryRow older = PlayedDeal(11, 1);
    older.EndedAt = 1'700'000'000;
    kebda::HistoryRow newer = PlayedDeal(12, 2);
    newer.EndedAt = 1'700'000'100;
    // The unrecorded copy is the newest row (…200), so F5 must pass over it and pick newer (…100).
    Keep({older, newer, Unrecorded(older, 1'700'000'200)});
    TForm1& f = Open();
    QTest::keyClick(&f, Qt::Key_F5);
    auto* review = f.findChild<ReviewWindow*>();
    ASSERT_NE(review, nullptr);
    // problems collects what the form reports to the player; none is expected when a recorded deal
    // exists.
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    EXPECT_TRUE(review->isVisible());
    EXPECT_TRUE(review->isWindow());
    // The review is its own non-modal top-level window, so no modal widget blocks the game.
    EXPECT_FALSE(review->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_NE(review->Deal(), nullptr);
    EXPECT_EQ(review->Deal()->Row().Record, newer.Record) << "the newest row that has a record";
    // Its table has the size of the game's table rectangle at the form's client size.
    EXPECT_EQ(review->Table().size(), f.Table().WidgetRect(QRect(QPoint(0, 0), f.ClientSize())).size())
        << "at the table's zoom";

    // The game's window still takes its keys: F2 deals, with the review open.
    QTest::keyClick(&f, Qt::Key_F2);
    // After F2 the game deals as usual: it paints the table and the go timer runs.
    EXPECT_EQ(f.S.PaintMode, kebda::PaintTable);
    EXPECT_TRUE(f.GoTimer.Enabled());
    EXPECT_FALSE(f.S.OpenCards) << "the game's own table keeps its hands closed";
    EXPECT_TRUE(review->isVisible());

    // A second F5 must bring back the existing review, not add another child.
    f.OnKeyDown(Qt::Key_F5, Qt::NoModifier);
    EXPECT_EQ(f.findChildren<ReviewWindow*>().size(), 1) << "F5 again brings up the same window";
}

TEST_F(ReviewKey, F5WithoutARecordedDealSaysSo)
{
    const struct {
        const char* what;
        bool unrecordedRow;
    } cases[] = {{"an empty history", false}, {"only a row from before the records", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is deleted each round, so the first case starts empty and the second holds only
        // the unrecorded row.
        QFile::remove(dir.filePath(QStringLiteral("Kebda.db")));
        if (c.unrecordedRow)
            Keep({Unrecorded(PlayedDeal(11, 1), 1'700'000'000)});
        problems.clear();
        TForm1& f = Open();
        f.OnKeyDown(Qt::Key_F5, Qt::NoModifier);
        EXPECT_EQ(f.findChild<ReviewWindow*>(), nullptr);
        // Exactly one message is reported, the nothing-to-review text.
        EXPECT_EQ(problems, QStringList{ReviewWindow::NothingToReviewText()});
        // The fixture's form is reset, so the next case opens a fresh one against the changed
        // history.
        form.reset();
    }
}

TEST_F(ReviewKey, TheStatisticsListOpensADealAndSaysWhenItHasNoRecord)
{
    const kebda::HistoryRow recorded = PlayedDeal(13, 2, true);
    kebda::HistoryRow first = recorded;
    first.EndedAt = QDateTime::currentSecsSinceEpoch() - 7200;
    Keep({first, Unrecorded(recorded, QDateTime::currentSecsSinceEpoch() - 3600)});
    TForm1& f = Open();
    f.OnKeyDown(Qt::Key_F3, Qt::NoModifier);
    auto* statistics = f.findChild<StatisticsWindow*>();
    ASSERT_NE(statistics, nullptr);
    QListWidget& deals = *statistics->DealList();
    ASSERT_EQ(deals.count(), 2);
    EXPECT_TRUE(deals.item(0)->text().endsWith(QStringLiteral("(nincs felvétel)"))) << "newest first";
    EXPECT_FALSE(deals.item(1)->text().contains(QStringLiteral("felvétel")));
    // Seed 13, the start passed on from seat 2 to seat 3: 13 × 4 + 2.
    EXPECT_TRUE(deals.item(1)->text().endsWith(QStringLiteral("(szám: 54)"))) << deals.item(1)->text().toStdString();

    const struct {
        int line;
        const char* heading;  // empty: the deal's time
        bool moves;
    } cases[] = {{1, "", true}, {0, "Ehhez az osztáshoz nincs felvétel.", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        deals.setCurrentRow(c.line);
        QTest::keyClick(&deals, Qt::Key_Return);
        EXPECT_TRUE(statistics->isVisible()) << "Enter on a deal leaves the statistics open";
        auto* review = f.findChild<ReviewWindow*>();
        ASSERT_NE(review, nullptr);
        EXPECT_TRUE(review->isVisible());
        EXPECT_EQ(review->Moves().count() > 0, c.moves);
        if (*c.heading)
            EXPECT_EQ(review->Heading(), QString::fromUtf8(c.heading));
        else
            EXPECT_TRUE(review->Heading().startsWith(QStringLiteral("Osztás, vége:")) &&
                        review->Heading().endsWith(QStringLiteral(", szám: 54")))
                << review->Heading().toStdString();
    }

    // Switching language retitles the open review at once; switching back restores Hungarian for
    // the tests after.
    language::Apply(language::Language::English);
    auto* review = f.findChild<ReviewWindow*>();
    EXPECT_EQ(review->Heading(), QStringLiteral("This deal has no record."));
    EXPECT_EQ(review->windowTitle(), QStringLiteral("Kebda - Review"));
    language::Apply(language::Language::Hungarian);
    EXPECT_EQ(review->Heading(), QStringLiteral("Ehhez az osztáshoz nincs felvétel."));
}

TEST_F(ReviewKey, PractiseFromHerePlaysTheDealOnFromThePointShown)
{
    const kebda::HistoryRow played = PlayedDeal(12, 2);
    Keep({played});
    TForm1& f = Open();
    // Scores saved before practice, compared after it.
    const kebda::PerPlayer<int> scores = f.S.SavedScores;
    f.OnKeyDown(Qt::Key_F5, Qt::NoModifier);
    auto* review = f.findChild<ReviewWindow*>();
    ASSERT_NE(review, nullptr);
    const std::vector<review::ReviewPoint>& points = review->Deal()->Points();
    // At the last point nothing is left to play. Point 7 lies inside the deal, and clicking hands
    // its piles, hands and turn to the game.
    review->ShowPoint(int(points.size()) - 1);
    EXPECT_FALSE(review->PracticeButton().isEnabled()) << "nothing is left to play at the end";
    const int point = 7;
    review->ShowPoint(point);
    ASSERT_TRUE(review->PracticeButton().isEnabled());
    review->PracticeButton().click();
    EXPECT_TRUE(f.Practising());
    EXPECT_EQ(f.S.Piles, points[point].State.Piles);
    EXPECT_EQ(f.S.Hands, points[point].State.Hands);
    EXPECT_EQ(f.S.Turn, points[point].State.Turn);
    EXPECT_EQ(f.S.SavedScores, scores) << "practice counts in no score";
    EXPECT_FALSE(f.S.OpenCards);
}

TEST_F(ReviewKey, TheReviewTakesTheTablesZoomKeysAndHasItsOwn)
{
    Keep({PlayedDeal(11, 1)});
    TForm1& f = Open();
    QTest::keyClick(&f, Qt::Key_F5);
    auto* review = f.findChild<ReviewWindow*>();
    ASSERT_NE(review, nullptr);
    // The step above 100 percent, which Ctrl+Plus on the game form must pass on to the review as
    // well.
    const double larger = toolkit::NextZoom(1, toolkit::ZoomKey::In);
    QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(review->font(), toolkit::ScaledFont(QApplication::font(), larger)) << "the table's Ctrl+Plus";
    // Ctrl+Minus sent to the review's move list brings the review back to the application font and
    // leaves the selection on row 0.
    QTest::keyClick(&review->Moves(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(review->font(), QApplication::font()) << "the review's own Ctrl+Minus";
    EXPECT_EQ(review->Moves().currentRow(), 0) << "a zoom key steps no move";
}

// Deals recorded before this run and never marked (from before marking, or still waiting when
// the last run ended) are analysed once the statistics open; practice, abandoned and
// unrecorded deals are not.
TEST_F(ReviewKey, TheStatisticsCatchUpTheMarksOfOlderDeals)
{
    kebda::HistoryRow practice = PlayedDeal(12, 2);
    practice.Practice = true;
    kebda::HistoryRow abandoned = PlayedDeal(13, 3);
    abandoned.Deal.Abandoned = true;
    const kebda::HistoryRow played = PlayedDeal(11, 1);
    // Only the first row qualifies for catching up. The others are a practice deal, an abandoned
    // one and one without a record.
    Keep({played, practice, abandoned, Unrecorded(played, 1'700'000'300)});
    TForm1& f = Open();
    QTest::keyClick(&f, Qt::Key_F3);
    kebda::DealHistory history;
    ASSERT_TRUE(history.Open(dir.filePath(QStringLiteral("Kebda.db"))));
    std::vector<kebda::HistoryRow> rows = history.Load();
    // The file is polled up to 300 times, every 100 ms, about 30 s in all, until the front row has
    // marks. That row is the played deal, kept first.
    for (int wait = 0; wait < 300 && !rows.front().Marks; ++wait) {
        QTest::qWait(100);
        rows = history.Load();
    }
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].Marks) << "the older deal's analysis never came";
    // A further 300 ms lets any analysis started for another row land before the other three rows
    // are checked as still unmarked.
    QTest::qWait(300);
    rows = history.Load();
    for (std::size_t row = 1; row < rows.size(); ++row)
        EXPECT_FALSE(rows[row].Marks) << "row " << row;
}
