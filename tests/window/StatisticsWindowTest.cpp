/*
 * Tests the statistics window over a DealHistory: opening it from the game window with F3, the
 * per-seat figures and text lines, clearing after a confirmation, sizing under zoom, accessibility
 * of its span box, table, lists and chart, and the pure helpers ScoreColumns, LayOutChart and
 * DateLabels. Row builds a finished deal, and ThreeDeals records three of them in a temporary
 * Kebda.db for several suites. Most expected figures follow from those three rows. For seat 1: 3
 * played (the abandoned one counts), 1 won, 33,3 %, and an average of (9+0-2)/3 = +2,33.
 */
#include "WindowFixture.h"

#include "history/DealHistory.h"
#include "statistics/ChartAxes.h"
#include "statistics/ScoreColumns.h"
#include "statistics/StatisticsWindow.h"
#include "toolkit/Zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// EndedAt is an hour before now. Every row is bought for 4 at multiplier 1, so three rows read
// "Megvett kezdés: 3 (átlagár: 4,0 pont)". A row is abandoned exactly when the winner is 0.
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

// A history of three deals, in a scratch folder.
class ThreeDeals : public testing::Test {
protected:
    // An ASSERT in SetUp stops the test if the database cannot be opened or a row cannot be
    // recorded.
    void SetUp() override
    {
        ASSERT_TRUE(history.Open(dir.filePath(QStringLiteral("Kebda.db"))));
        ASSERT_TRUE(history.Record(Row(1, {9, -3, -4, -2}, {109, 97, 96, 98})));
        ASSERT_TRUE(history.Record(Row(0, {0, 0, 0, 0}, {109, 97, 96, 98})));
        ASSERT_TRUE(history.Record(Row(3, {-2, -1, 5, -2}, {107, 96, 101, 96})));
    }

    // dir is declared before history, so history is destroyed first and the folder is removed only
    // after the database is closed.
    QTemporaryDir dir;
    kebda::DealHistory history;
};

// Returns an empty array when the file cannot be opened, so a missing score file still compares.
QByteArray FileBytes(const std::filesystem::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

using StatisticsKey = WindowFixture;

// The rows are written in an inner scope, so this DealHistory is destroyed before the window opens
// the same Kebda.db.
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
    // Fakes the end of a deal: seat 1 has no cards left and a card in its eighth played slot. The
    // next GoTimerOn then finishes the deal, and the window must count it straight away, raising
    // deals played to 4 and seat 1's wins to 2.
    f.S.CardsLeft = {0, 2, 2, 2};
    f.S.PlayedCards[1][8] = 5;
    f.GoTimerOn();
    EXPECT_EQ(window->SeatText(0, 1), QStringLiteral("4")) << "an ended deal shows at once";
    EXPECT_EQ(window->SeatText(1, 1), QStringLiteral("2"));
    // The score file is read after the deal ends, so the final comparison shows that clearing the
    // history and closing the window leave it untouched.
    const QByteArray scoreFile = FileBytes(ScoreFile());

    // ConfirmClear stands in for the yes/no question, so the test never opens a modal box.
    // Answering false must leave the history as it was.
    window->ConfirmClear = [](QWidget*) { return false; };
    window->ClearButton()->click();
    EXPECT_EQ(window->SeatText(0, 1), QStringLiteral("4")) << "not cleared without a yes";
    window->ConfirmClear = [](QWidget*) { return true; };
    window->ClearButton()->click();
    EXPECT_EQ(window->SeatText(0, 1), QStringLiteral("0"));

    f.OnKeyDown(Qt::Key_F3, Qt::NoModifier);
    EXPECT_EQ(f.findChildren<StatisticsWindow*>().size(), 1) << "F3 again brings up the same window";
    bool asked = false;
    // The comma expression records that the question was asked and still answers no.
    window->ConfirmClear = [&asked](QWidget*) { return asked = true, false; };
    // The QPointer becomes null if closing deletes the window, so the check below accepts a window
    // that was either deleted or hidden.
    const QPointer<StatisticsWindow> guard(window);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_FALSE(asked) << "Enter closes the window and clears nothing";
    EXPECT_TRUE(!guard || !guard->isVisible());
    EXPECT_EQ(FileBytes(ScoreFile()), scoreFile);
    EXPECT_TRUE(problems.isEmpty());
}

// Seat 2's score is 200 minus seat 1's, so each column's seat 2 high equals 200 minus seat 1's
// low. At width 50 the seven deals get a column each. At width 3 they are split 2, 2, 3. For
// example, the last column holds 80, 95 and 105: first 80, last 105, low 80, high 105.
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
    // No rows give no columns, whatever the width.
    EXPECT_TRUE(kebda::ScoreColumns({}, 100).empty());
}

using StatisticsWindowSize = ThreeDeals;

// At each zoom the window must be at least its minimum size. Whenever that minimum fits the
// screen's available area, the whole frame and the last push button must lie on screen.
TEST_F(StatisticsWindowSize, StaysWithinTheScreenWithItsButtonsOnIt)
{
    StatisticsWindow window(history);
    const QRect free = window.screen()->availableGeometry();
    for (qreal zoom : {1.0, 1.25, 2.0, 3.0}) {
        SCOPED_TRACE(zoom);
        window.FollowZoom(zoom);
        window.show();
        // Lets the show and the layout settle before the sizes are read.
        QCoreApplication::processEvents();
        const QSize smallest = window.minimumSize();
        EXPECT_GE(window.width(), smallest.width());
        EXPECT_GE(window.height(), smallest.height());
        if (smallest.width() > free.width() || smallest.height() > free.height())
            continue;  // this screen is too small for the zoom
        EXPECT_TRUE(free.contains(window.frameGeometry())) << window.width() << "x" << window.height();
        const QPushButton* close = window.findChildren<QPushButton*>().last();
        EXPECT_TRUE(free.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size())));
    }
}

TEST_F(StatisticsWindowSize, AtTwiceTheSizeItFitsAScreenOf1920By1200)
{
    StatisticsWindow window(history);
    window.FollowZoom(2);
    // Room left for a title bar and a panel.
    EXPECT_LE(window.minimumSize().width(), 1920);
    EXPECT_LE(window.minimumSize().height(), 1200 - 80);
}

using StatisticsReader = ThreeDeals;

// A practice deal counts only in its own line, and the analysed deals' marks show with
// their trend; before any analysis a line says there is none yet.
TEST_F(StatisticsReader, PracticeCountsApartAndTheMarksShowWithTheirTrend)
{
    {
        // The window is built and destroyed before any marks are recorded, so it sees only
        // unanalysed deals.
        StatisticsWindow window(history);
        EXPECT_TRUE(window.HumanText().contains(QStringLiteral("még nincs elemzett leosztás")));
    }
    // The practice row is recorded fourth, so rows[3] is that row and rows[0] and rows[2] are
    // ordinary ones. The marks then average (3.5+1.0)/2 = 2.25, shown as "2,3"; errors (2+1)/2 =
    // 1,50; big errors (1+0)/2 = 0,50. The practice row's 50.0 does not enter these figures.
    kebda::HistoryRow practice = Row(1, {20, -8, -6, -6}, {129, 89, 90, 92});
    practice.Practice = true;
    ASSERT_TRUE(history.Record(practice));
    const std::vector<kebda::HistoryRow> rows = history.Load();
    ASSERT_TRUE(history.RecordMarks(rows[0].Id, {3.5, 2, 1}));
    ASSERT_TRUE(history.RecordMarks(rows[2].Id, {1.0, 1, 0}));
    ASSERT_TRUE(history.RecordMarks(rows[3].Id, {50.0, 9, 9}));

    StatisticsWindow window(history);
    // The practice deal leaves the played count at 3 and seat 1's wins at 1.
    EXPECT_EQ(window.SeatText(0, 1), QStringLiteral("3")) << "the practice deal is no deal played";
    EXPECT_EQ(window.SeatText(1, 1), QStringLiteral("1"));
    const QString human = window.HumanText();
    EXPECT_TRUE(human.contains(QStringLiteral("Gyakorló leosztás: 1, ebből nyert 1, átlag +20,0 pont"))) << human.toStdString();
    EXPECT_TRUE(human.contains(QStringLiteral("Az asztalon hagyott pontok: 2,3 leosztásonként (2 elemzett leosztás)")))
        << human.toStdString();
    EXPECT_TRUE(human.contains(QStringLiteral("Hibák: 1,50, nagy hibák: 0,50 leosztásonként")));
    EXPECT_TRUE(human.contains(QStringLiteral("első felében 3,5, a második felében 1,0 leosztásonként")));
}

TEST_F(StatisticsReader, ReadsTheFiguresAsATableAndTheSpanBoxByItsLabel)
{
    StatisticsWindow window(history);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // The span box's accessible Label relation points at one label whose name includes the current
    // choice and follows it when the index changes. The index is then put back, so the table below
    // reads the same span as before.
    auto* span = window.findChild<QComboBox*>();
    ASSERT_NE(span, nullptr);
    QAccessibleInterface* spanBox = QAccessible::queryAccessibleInterface(span);
    EXPECT_EQ(span->accessibleName(), QStringLiteral("Időszak"));
    const auto labels = spanBox->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), QStringLiteral("Időszak: Mindig"));
    span->setCurrentIndex(1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), QStringLiteral("Időszak: Ma")) << "the label says the value";
    span->setCurrentIndex(0);

    auto* seats = window.findChild<QTableWidget*>();
    ASSERT_NE(seats, nullptr);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(seats);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Eredmények játékosonként"));
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    // Five figure rows, one column per seat.
    ASSERT_EQ(grid->rowCount(), 5);
    ASSERT_EQ(grid->columnCount(), 4);
    struct Cell {
        int row, column;
        const char* rowName;
        const char* columnName;
        const char* said;  // the first cell of a row names the row, each cell its seat
    };
    // A cell in column 0 speaks its row name and seat; other cells speak only the seat and the
    // value.
    const Cell cells[] = {
        {0, 0, "Lejátszott leosztás", "Te", "Lejátszott leosztás, Te: 3"},
        {2, 0, "Nyerési arány", "Te", "Nyerési arány, Te: 33,3 %"},
        {4, 0, "Átlagos nyereség leosztásonként", "Te", "Átlagos nyereség leosztásonként, Te: +2,33"},
        {1, 2, "Nyert leosztás", "Szemközti", "Szemközti: 1"},
        {3, 3, "Dupla nyerés", "Bal oldali", "Bal oldali: 0"},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.said);
        QAccessibleTableCellInterface* cell = grid->cellAt(c.row, c.column)->tableCellInterface();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(grid->cellAt(c.row, c.column)->text(QAccessible::Name), QString::fromUtf8(c.said));
        const auto rowHeads = cell->rowHeaderCells();
        const auto columnHeads = cell->columnHeaderCells();
        ASSERT_EQ(rowHeads.size(), 1);
        ASSERT_EQ(columnHeads.size(), 1);
        EXPECT_EQ(rowHeads[0]->text(QAccessible::Name), QString::fromUtf8(c.rowName));
        EXPECT_EQ(columnHeads[0]->text(QAccessible::Name), QString::fromUtf8(c.columnName));
        // Qt makes the header cells anew for each question and leaves them to the asker.
        for (QAccessibleInterface* head : rowHeads + columnHeads)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(head));
    }

    // Tab comes into the table and goes on out of it; nothing in it can be edited.
    seats->setFocus();
    ASSERT_TRUE(seats->hasFocus());
    // Down, then F2, then "7" would edit an editable cell. Cell (1,1) still reading "1" shows
    // nothing changed, and Tab must then take focus out of the table.
    QTest::keyClick(seats, Qt::Key_Down);
    QTest::keyClick(seats, Qt::Key_F2);
    QTest::keyClicks(seats, "7");
    EXPECT_EQ(window.SeatText(1, 1), QStringLiteral("1"));
    QTest::keyClick(seats, Qt::Key_Tab);
    EXPECT_FALSE(seats->hasFocus());
}

TEST_F(StatisticsReader, TabReachesEveryFigureAndTheChartWithWords)
{
    StatisticsWindow window(history);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus starts on the span box: the first Tab reaches the table, and each following Tab
    // reaches one list.
    window.findChild<QComboBox*>()->setFocus();

    // After the period and the table: the human's lines, the auction's lines, the chart.
    struct Stop {
        const char* name;
        const char* line;  // what the arrows reach first, and then with Down
        const char* next;
    };
    const Stop stops[] = {
        {"A te leosztásaid", "Legjobb leosztás: +9 pont", "Legrosszabb leosztás: -2 pont"},
        {"A kezdés licitje", "Megvett kezdés: 3 (átlagár: 4,0 pont)", "Eladott kezdés: 0"},
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        EXPECT_EQ(focused->role(), QAccessible::List);
        EXPECT_EQ(focused->text(QAccessible::Name), QString::fromUtf8(stop.name));
        // Each list exposes its current line as the focus child, and Down moves that child to the
        // next line.
        ASSERT_NE(focused->focusChild(), nullptr);
        EXPECT_EQ(focused->focusChild()->text(QAccessible::Name), QString::fromUtf8(stop.line));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(focused->focusChild()->text(QAccessible::Name), QString::fromUtf8(stop.next));
    }

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    EXPECT_EQ(chart->text(QAccessible::Name), QStringLiteral("Pontszámok grafikonja"));
    // Built from the three rows' scores. For seat 1 (109, 109, 107) that gives first 109, last
    // 107, lowest 107, highest 109.
    EXPECT_EQ(chart->text(QAccessible::Description),
              QStringLiteral("3 leosztás. Te: első 109, utolsó 107, legkisebb 107, legnagyobb 109. "
                             "Jobb oldali: első 97, utolsó 96, legkisebb 96, legnagyobb 97. "
                             "Szemközti: első 96, utolsó 101, legkisebb 96, legnagyobb 101. "
                             "Bal oldali: első 98, utolsó 96, legkisebb 96, legnagyobb 98."));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // After the chart, Tab reaches the clear button.
    EXPECT_EQ(QApplication::focusWidget(), window.ClearButton());
}

// At each zoom and for two chart sizes, the layout must leave a text line above the plot for the
// legend and one below for the dates. Each score step must be at least a line tall, and the plot's
// left edge must lie beyond the widest score label.
TEST(ChartAxes, ScoreLabelsFitLeftOfThePlotAndStandApartAtEveryZoom)
{
    for (qreal zoom : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(zoom);
        const QFontMetrics metrics(toolkit::ScaledFont(QApplication::font(), zoom));
        for (QSize size : {QSize(600, 300), QSize(300, 150)}) {
            const QSize scaled = (QSizeF(size) * zoom).toSize();
            const ChartLayout layout = LayOutChart(scaled, metrics, 15, 1480);
            const ScoreScale& scale = layout.scale;
            EXPECT_GE(layout.plot.top(), metrics.height()) << "the legend above";
            EXPECT_GE(scaled.height() - layout.plot.bottom(), metrics.height()) << "the dates below";
            // Pixels per score step equal the plot height times the step divided by the score
            // range; this must be at least one line of text.
            EXPECT_GE(layout.plot.height() * scale.step / (scale.top - scale.bottom), metrics.height());
            for (double score = scale.bottom; score <= scale.top; score += scale.step)
                EXPECT_GT(layout.plot.left(), metrics.horizontalAdvance(ScoreText(score))) << score;
        }
    }
}

// Spreads rows over spans from a single afternoon to a month. Labels carry a time, marked by ':',
// only for the shorter spans. Each label starts inside the plot and ends within the width, and no
// label repeats or touches the one before. More than one deal must give at least three labels.
TEST(ChartAxes, DatesStandApartAndNoneRepeatsTheOneBefore)
{
    const QFontMetrics metrics(toolkit::ScaledFont(QApplication::font(), 2));
    const QRect plot(110, 60, 1260, 400);
    const int width = 1400;
    const QDateTime day(QDate(2026, 3, 14), QTime(0, 0));
    struct Case {
        const char* name;
        QDateTime first;
        int secondsApart;
        int deals;
        bool showsTime;
    };
    const Case cases[] = {
        {"one afternoon", day.addSecs(14 * 3600), 40, 300, true},
        {"across midnight", day.addSecs(22 * 3600), 60, 200, true},
        {"two evenings", day.addSecs(20 * 3600), 300, 300, true},
        {"one deal", day.addSecs(9 * 3600), 0, 1, true},
        {"a month", day, 3 * 3600, 240, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<kebda::HistoryRow> rows(c.deals);
        for (int i = 0; i < c.deals; ++i)
            rows[i].EndedAt = c.first.addSecs(qint64(i) * c.secondsApart).toSecsSinceEpoch();
        const std::vector<kebda::ScoreColumn> columns = kebda::ScoreColumns(rows, plot.width());
        const std::vector<DateLabel> labels = DateLabels(rows, columns, plot, width, metrics);
        ASSERT_GE(labels.size(), c.deals > 1 ? 3u : 1u);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const DateLabel& label = labels[i];
            EXPECT_EQ(label.text.contains(':'), c.showsTime) << label.text.toStdString();
            EXPECT_GE(label.left, plot.left());
            EXPECT_LE(label.left + metrics.horizontalAdvance(label.text), width);
            if (i == 0)
                continue;
            const DateLabel& before = labels[i - 1];
            EXPECT_NE(label.text, before.text);
            EXPECT_GT(label.left, before.left + metrics.horizontalAdvance(before.text)) << label.text.toStdString();
        }
    }
}
