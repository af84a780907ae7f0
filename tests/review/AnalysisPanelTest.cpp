#include "ChosenDeal.h"
#include "PlayedDeal.h"

#include "analysis/DealAnalysis.h"
#include "app/Resources.h"
#include "language/Translation.h"
#include "review/AnalysisPanel.h"
#include "review/AnalysisRunner.h"
#include "review/AnalysisTexts.h"
#include "review/DecisionTable.h"
#include "review/ResultGraph.h"
#include "review/ReviewWindow.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using review::AnalysisPanel;
using review::ReviewWindow;

namespace {

// Few worlds: the same values as the panel's own run, quickly.
constexpr kebda::FairBudget Quick{300, 1};

review::TablePictures GamePictures()
{
    return {CardPicture, ResourcePicture};
}

// Seat 1 holds the start and chooses by a rule blind to the cards: a deal with a mistake and a
// blunder among its twelve decisions.
kebda::HistoryRow DealWithMistakes()
{
    return ChosenDeal(901, 1, [](int count, int n) { return (n * 5 + 1) % count; });
}

kebda::DealAnalysis AnalysedDirectly(const kebda::HistoryRow& row)
{
    kebda::Klasszikus classic;
    return kebda::AnalyseDeal(*kebda::ParseDealRecord(row.Record), classic, true, Quick);
}

bool WaitForAnalysis(AnalysisPanel& panel)
{
    if (panel.Analysis())
        return true;
    QSignalSpy analysed(&panel, &AnalysisPanel::Analysed);
    return analysed.wait(60'000);
}

struct Review {
    ReviewWindow window{GamePictures(), PlayersOf};
    AnalysisPanel* panel = new AnalysisPanel(window, PlayersOf, Quick);
};

} // namespace

// Every move that carried a decision of seat 1 out shows that decision: each option with both
// values as the analysis found them, the verdict above; the list marks the mistakes and the
// heading sums what was left on the table.
TEST(AnalysisPanel, ShowsEachDecisionWithItsOptionsAndMarks)
{
    const kebda::HistoryRow row = DealWithMistakes();
    const kebda::DealAnalysis expected = AnalysedDirectly(row);
    ASSERT_TRUE(expected.Replayed);
    ASSERT_GT(expected.PointsLeft, 0) << "the deal needs a mistake to show";

    Review review;
    review.window.ShowDeal(row);
    review.window.show();
    EXPECT_TRUE(review.panel->Analysing());
    ASSERT_TRUE(WaitForAnalysis(*review.panel));
    ASSERT_EQ(review.panel->Analysis()->Decisions.size(), expected.Decisions.size());
    EXPECT_TRUE(review.window.Heading().endsWith(review::PointsLeftText(expected.PointsLeft)));
    EXPECT_TRUE(review.panel->StandIn().isEmpty());
    EXPECT_FALSE(review.panel->Explanation().isEmpty());

    const std::vector<review::ReviewPoint>& points = review.window.Deal()->Points();
    std::size_t next = 0;  // the decisions come in the order of their moves
    bool marked = false;
    for (int point = 0; point < int(points.size()); ++point) {
        SCOPED_TRACE(testing::Message() << "point " << point << ": " << points[std::size_t(point)].Move.toStdString());
        review.window.ShowPoint(point);
        const std::vector<review::DecisionTable*> tables = review.panel->Tables();
        kebda::DecisionMark worst = kebda::DecisionMark::None;
        double loss = 0;
        for (const review::DecisionTable* table : tables) {
            ASSERT_LT(next, expected.Decisions.size());
            const kebda::DecisionAnalysis& decision = expected.Decisions[next++];
            // The move shown is the one that carried the choice out.
            EXPECT_LT(std::size_t(points[std::size_t(point) - 1].Steps), decision.Step + 1);
            EXPECT_LE(decision.Step + 1, std::size_t(points[std::size_t(point)].Steps));
            EXPECT_EQ(table->Verdict(), review::MarkText(decision.Mark, decision.Loss));
            const QTableWidget& options = table->Options();
            ASSERT_EQ(options.rowCount(), int(decision.Options.size()));
            EXPECT_EQ(options.editTriggers(), QAbstractItemView::NoEditTriggers);
            for (int option = 0; option < options.rowCount(); ++option) {
                const kebda::OptionAnalysis& value = decision.Options[std::size_t(option)];
                EXPECT_EQ(options.item(option, 0)->text(), review::DecisionTable::OptionLine(decision, option));
                EXPECT_EQ(options.item(option, 1)->text(), QString::number(value.AllCards));
                EXPECT_EQ(options.item(option, 2)->text(), review::FairText(value.Fair));
            }
            EXPECT_TRUE(options.item(decision.Taken, 0)->text().contains(QStringLiteral("választottad")));
            EXPECT_TRUE(options.item(decision.BestFair, 0)->text().contains(QStringLiteral("legjobb")));
            if (decision.Mark != kebda::DecisionMark::None) {
                worst = std::max(worst, decision.Mark);
                loss += decision.Loss;
                marked = true;
            }
        }
        const QListWidgetItem* line = review.window.Moves().item(point);
        const QString move = review::MarkedMove(points[std::size_t(point)].Move, worst, loss);
        EXPECT_EQ(line->text(), move);
        EXPECT_EQ(line->data(Qt::AccessibleTextRole).toString(), move);
        EXPECT_EQ(review.panel->Graph().Current() >= 0, !tables.empty());
    }
    EXPECT_EQ(next, expected.Decisions.size()) << "every decision shows at a move";
    EXPECT_TRUE(marked);

    // The graph says the figures it draws.
    const QString figures = review.panel->Graph().accessibleDescription();
    for (const kebda::ResultPoint& at : expected.Series)
        EXPECT_TRUE(figures.contains(review::PointsText(at.Played)) && figures.contains(review::PointsText(at.Best)));
}

// The analysis runs beside the event loop, which keeps turning, and its result comes back in
// the window's thread. (The longest pause of the loop is measured in bench/.)
TEST(AnalysisRunner, DeliversWhileTheEventLoopTurns)
{
    const kebda::HistoryRow row = DealWithMistakes();
    review::AnalysisRunner runner(PlayersOf);
    bool tickedWhileRunning = false;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] { tickedWhileRunning = tickedWhileRunning || runner.Running(); });
    ticks.start(5);
    QSignalSpy finished(&runner, &review::AnalysisRunner::Finished);
    QSignalSpy progressed(&runner, &review::AnalysisRunner::Progressed);
    runner.Start(*kebda::ParseDealRecord(row.Record), Quick);
    ASSERT_TRUE(finished.wait(60'000));
    EXPECT_TRUE(tickedWhileRunning);
    const auto analysis = finished.front().front().value<kebda::DealAnalysis>();
    const int decisions = int(AnalysedDirectly(row).Decisions.size());
    EXPECT_EQ(int(analysis.Decisions.size()), decisions);
    // How far it came, counted in decisions, up to the whole deal.
    ASSERT_FALSE(progressed.isEmpty());
    int last = 0;
    for (const QList<QVariant>& told : progressed) {
        EXPECT_GE(told[0].toInt(), last);
        EXPECT_EQ(told[1].toInt(), decisions);
        last = told[0].toInt();
    }
    EXPECT_EQ(last, decisions);
}

// Another deal shown while one is analysed drops the first run: what comes is the second
// deal's analysis. A window closed during a run is gone before the run ends, and the run
// ends without touching it.
TEST(AnalysisPanel, DropsARunForADealNoLongerShown)
{
    const kebda::HistoryRow first = DealWithMistakes();
    const kebda::HistoryRow second = PlayedDeal(13, 2, true);
    {
        Review review;
        review.window.ShowDeal(first);
        review.window.ShowDeal(second);
        ASSERT_TRUE(WaitForAnalysis(*review.panel));
        EXPECT_EQ(review.panel->Analysis()->SeatOnePoints, AnalysedDirectly(second).SeatOnePoints);
        EXPECT_EQ(review.panel->Analysis()->Decisions.size(), AnalysedDirectly(second).Decisions.size());
        QSignalSpy again(review.panel, &AnalysisPanel::Analysed);
        EXPECT_FALSE(again.wait(1000)) << "the first deal's analysis never comes";
    }

    auto* window = new ReviewWindow(GamePictures(), PlayersOf);
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* panel = new AnalysisPanel(*window, PlayersOf);  // the full budget: still going when closed
    const QPointer<ReviewWindow> alive(window);
    window->show();
    window->ShowDeal(first);
    ASSERT_TRUE(panel->Analysing());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

// A deal whose computers were the stronger ones is valued with the classic players standing in,
// and the panel says so; no decision at a move says that too.
TEST(AnalysisPanel, SaysWhoStoodInAndWhenTheMoveWasNotSeatOnes)
{
    const kebda::HistoryRow row = PlayedDeal(21, 1, false, kebda::ErosLevel);
    Review review;
    review.window.ShowDeal(row);
    ASSERT_TRUE(WaitForAnalysis(*review.panel));
    EXPECT_TRUE(review.panel->Analysis()->ClassicStandIn);
    EXPECT_FALSE(review.panel->StandIn().isEmpty());
    review.window.ShowPoint(0);
    EXPECT_TRUE(review.panel->Tables().empty()) << "the dealt table carried no choice out";
}

// By keys: Tab reaches the options and the graph; stepping from anywhere but the list has the
// move and its mark said.
TEST(AnalysisPanel, KeysReachItAndSteppingSaysTheMark)
{
    const kebda::HistoryRow row = DealWithMistakes();
    Review review;
    review.window.ShowDeal(row);
    review.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&review.window));
    ASSERT_TRUE(WaitForAnalysis(*review.panel));
    QListWidget& moves = review.window.Moves();
    int marked = 1;
    while (marked < moves.count() && !moves.item(marked)->text().contains(QStringLiteral(" — ")))
        ++marked;
    ASSERT_LT(marked, moves.count());

    review.window.ShowPoint(marked);
    ASSERT_FALSE(review.panel->Tables().empty());
    moves.setFocus();
    QWidget* options = &review.panel->Tables().front()->Options();
    bool reachedOptions = false;
    bool reachedGraph = false;
    for (int tab = 0; tab < 20 && !(reachedOptions && reachedGraph); ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reachedOptions = reachedOptions || QApplication::focusWidget() == options;
        reachedGraph = reachedGraph || QApplication::focusWidget() == &review.panel->Graph();
    }
    EXPECT_TRUE(reachedOptions);
    EXPECT_TRUE(reachedGraph);
    const QTableWidget& table = review.panel->Tables().front()->Options();
    ASSERT_GE(table.currentRow(), 0);
    EXPECT_TRUE(table.item(table.currentRow(), 0)->text().contains(QStringLiteral("választottad")))
        << "the table starts at the option taken";

    review.window.ShowPoint(marked - 1);
    review.panel->Graph().setFocus();
    QTest::keyClick(&review.panel->Graph(), Qt::Key_Right);
    EXPECT_EQ(review.window.Current(), marked);
    EXPECT_EQ(review.panel->Spoken(), moves.item(marked)->text());
}

// The texts of the panel in both languages.
TEST(AnalysisTexts, SayTheOptionsAndMarksInEitherLanguage)
{
    using Kind = kebda::SeatOneOption::Kind;
    const struct {
        kebda::SeatOneOption option;
        const char* hungarian;
        const char* english;
    } options[] = {
        {{Kind::Card, 0, 0, 18, 2, 3}, "Tök nyolcas a 3. sorra", "Eight of Bells on pile 3"},
        {{Kind::Card, 0, 0, 18, 2, 1}, "Tök nyolcas az 1. sorra", "Eight of Bells on pile 1"},
        {{Kind::Pass}, "Passz", "Pass"},
        {{Kind::Keep}, "Megtartod a kezdést", "You keep the start"},
        {{Kind::Sell, 2, 4}, "Eladod a jobb oldalinak 4 pontért", "You sell it to the right for 4 points"},
        {{Kind::Sell, 3, 2}, "Eladod a szemben ülőnek 2 pontért", "You sell it across the table for 2 points"},
        {{Kind::Sell, 4, 1}, "Eladod a bal oldalinak 1 pontért", "You sell it to the left for 1 point"},
        {{Kind::Buy, 0, 3}, "Megveszed 3 pontért", "You buy it for 3 points"},
        {{Kind::Buy, 0, 1}, "Megveszed 1 pontért", "You buy it for 1 point"},
        {{Kind::Decline}, "Nem veszed meg", "You do not buy it"},
    };
    const struct {
        kebda::DecisionMark mark;
        double loss;
        const char* hungarian;
        const char* english;
    } marks[] = {
        {kebda::DecisionMark::Mistake, 2.6, "hiba: 3 pont", "mistake: 3 points"},
        {kebda::DecisionMark::Mistake, 1.2, "hiba: 1 pont", "mistake: 1 point"},
        {kebda::DecisionMark::Blunder, 4.4, "nagy hiba: 4 pont", "blunder: 4 points"},
        {kebda::DecisionMark::None, 0.4, "jó döntés", "good decision"},
    };
    for (const language::Language language : {language::Language::Hungarian, language::Language::English}) {
        language::Apply(language);
        const bool english = language == language::Language::English;
        for (const auto& c : options)
            EXPECT_EQ(review::OptionText(c.option), QString::fromUtf8(english ? c.english : c.hungarian));
        for (const auto& c : marks)
            EXPECT_EQ(review::MarkText(c.mark, c.loss), QString::fromUtf8(english ? c.english : c.hungarian));
        EXPECT_EQ(review::PointsLeftText(3.4), english ? QStringLiteral("Points left on the table: 3")
                                                       : QStringLiteral("Pontok az asztalon hagyva: 3"));
        EXPECT_EQ(review::FairText({2.44, 0.31}), english ? QStringLiteral("2.4 ± 0.3") : QStringLiteral("2,4 ± 0,3"));
        EXPECT_EQ(review::MarkedMove(QStringLiteral("Te, Tök nyolcas."), kebda::DecisionMark::Mistake, 3),
                  english ? QStringLiteral("Te, Tök nyolcas. — mistake: 3 points")
                          : QStringLiteral("Te, Tök nyolcas. — hiba: 3 pont"));
    }
    language::Apply(language::Language::Hungarian);
}

// Zoomed while shown, a decision's table grows with the window's font, its best option still
// in bold, and stays as tall as its rows.
TEST(DecisionTable, FollowsTheWindowsFont)
{
    const kebda::DealAnalysis analysis = AnalysedDirectly(DealWithMistakes());
    const auto marked = std::find_if(analysis.Decisions.begin(), analysis.Decisions.end(),
                                     [](const kebda::DecisionAnalysis& d) { return d.Mark != kebda::DecisionMark::None; });
    ASSERT_NE(marked, analysis.Decisions.end());
    QWidget window;
    auto* table = new review::DecisionTable(*marked, &window);
    window.show();
    const int before = table->Options().height();
    QFont larger = window.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    window.setFont(larger);
    EXPECT_GT(table->Options().height(), before * 3 / 2);
    const QFont best = table->Options().item(marked->BestFair, 0)->font();
    EXPECT_TRUE(best.bold());
    EXPECT_EQ(best.pointSizeF(), larger.pointSizeF());
    int rows = table->Options().horizontalHeader()->height();
    for (int row = 0; row < table->Options().rowCount(); ++row)
        rows += table->Options().rowHeight(row);
    EXPECT_GE(table->Options().height(), rows) << "no row hidden";
}
