/*
 * Checks the simulator's review mode from outside. The simulator is run as a separate program to
 * play a few deals into a history database, and the rows are loaded back through DealHistory. The
 * review is run on that database, and each printed line is matched against AnalyseDeal computed in
 * this process on the same record with the same world count and seed. A second test checks the
 * messages and exit code when the chosen deal, or every deal, has no record.
 */
#include "analysis/DealAnalysis.h"

#include "ai/Klasszikus.h"
#include "game/DealRecord.h"
#include "history/DealHistory.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kebda {
namespace {

// exitCode stays -1 until the process is run.
struct Output {
    int exitCode = -1;
    QString text;
};

// Runs the simulator program with these options and keeps only its standard output; standard error
// is not read.
Output RunSimulator(const QStringList& options)
{
    QProcess sim;
    sim.start(QStringLiteral(KEBDA_SIM), options);
    Output output;
    // Waits at most two minutes; the exit code and output are still read after a timeout, so later
    // checks fail too.
    EXPECT_TRUE(sim.waitForFinished(120'000));
    output.exitCode = sim.exitCode();
    output.text = QString::fromUtf8(sim.readAllStandardOutput());
    return output;
}

// A small history made by the simulator: its path and rows.
struct MadeHistory {
    QString path;
    std::vector<HistoryRow> rows;
};

// options is taken by value, so appending --history changes only this copy.
MadeHistory MakeHistory(const QTemporaryDir& dir, const QString& name, QStringList options)
{
    MadeHistory made;
    made.path = dir.filePath(name);
    // The simulator writes the deals into a database file in the temporary folder.
    const Output run = RunSimulator(options << QStringLiteral("--history") << made.path);
    EXPECT_EQ(run.exitCode, 0);
    DealHistory history;
    // EXPECT rather than ASSERT, so a failed open still returns, with no rows.
    EXPECT_TRUE(history.Open(made.path));
    made.rows = history.Load();
    return made;
}

// The review prints every decision of seat 1 in the deal at its step, every option with both
// values as the analysis gives them, the option taken and the best fair one, the marks, and
// the points left on the table; by default the last deal of the history.
TEST(SimReview, PrintsEveryDecisionWithBothValues)
{
    QTemporaryDir dir;
    const MadeHistory made = MakeHistory(dir, QStringLiteral("Kebda.db"), {QStringLiteral("--deals"), QStringLiteral("6")});
    ASSERT_EQ(made.rows.size(), 6u);
    // The last row is reviewed without --deal, to test the default; row 2 is named with --deal.
    for (const HistoryRow* row : {&made.rows.back(), &made.rows[2]}) {
        QStringList options{QStringLiteral("--review"), made.path, QStringLiteral("--worlds"), QStringLiteral("150"),
                            QStringLiteral("--seed"), QStringLiteral("4")};
        if (row != &made.rows.back())
            options << QStringLiteral("--deal") << QString::number(row->Id);
        const Output review = RunSimulator(options);
        ASSERT_EQ(review.exitCode, 0) << review.text.toStdString();
        EXPECT_TRUE(review.text.startsWith(QStringLiteral("deal %1: ").arg(row->Id))) << review.text.toStdString();

        Klasszikus classic;
        // The same 150 worlds and seed 4 as given to the simulator, so both sides should reach the
        // same values.
        const DealAnalysis analysis = AnalyseDeal(*ParseDealRecord(row->Record), classic, true, {150, 4});
        // Splitting on "\nstep " gives the header block first, then one block per decision.
        const QStringList blocks = review.text.split(QStringLiteral("\nstep "));
        ASSERT_EQ(static_cast<std::size_t>(blocks.size()), analysis.Decisions.size() + 1) << review.text.toStdString();
        for (std::size_t d = 0; d < analysis.Decisions.size(); ++d) {
            const DecisionAnalysis& decision = analysis.Decisions[d];
            const QStringList lines = blocks[static_cast<qsizetype>(d + 1)].split('\n', Qt::SkipEmptyParts);
            EXPECT_EQ(lines[0].section(' ', 0, 0).toULongLong(), decision.Step);
            static const QRegularExpression option(
                QStringLiteral(R"(^  ([ >]) .* all cards +(-?\d+) +fair +(-?\d+\.\d\d) \+- (\d+\.\d\d)(  best)?$)"));
            for (std::size_t i = 0; i < decision.Options.size(); ++i) {
                const QRegularExpressionMatch match = option.match(lines[static_cast<qsizetype>(i + 1)]);
                ASSERT_TRUE(match.hasMatch()) << lines[static_cast<qsizetype>(i + 1)].toStdString();
                const OptionAnalysis& expected = decision.Options[i];
                EXPECT_EQ(match.captured(1) == QStringLiteral(">"), static_cast<int>(i) == decision.Taken);
                EXPECT_EQ(match.captured(2).toInt(), expected.AllCards);
                // The output has two decimals, so 0.0051 allows for its rounding plus a little
                // floating-point slack.
                EXPECT_NEAR(match.captured(3).toDouble(), expected.Fair.Mean, 0.0051);
                EXPECT_NEAR(match.captured(4).toDouble(), expected.Fair.StandardError, 0.0051);
                EXPECT_EQ(!match.captured(5).isEmpty(), static_cast<int>(i) == decision.BestFair);
            }
            // The mark line, if any, is the first line after the options.
            const bool marked = lines.size() > static_cast<qsizetype>(decision.Options.size() + 1) &&
                                lines[static_cast<qsizetype>(decision.Options.size() + 1)].contains(QStringLiteral("points below"));
            EXPECT_EQ(marked, decision.Mark != DecisionMark::None);
        }
        // arg with 'f' and 2 prints, for example, 3.5 as "3.50".
        EXPECT_TRUE(review.text.contains(QStringLiteral("\npoints left on the table: %1\n").arg(analysis.PointsLeft, 0, 'f', 2)));
    }
}

// Rows whose deal the game cannot play again have no record, and say so.
TEST(SimReview, SaysWhenADealHasNoRecord)
{
    QTemporaryDir dir;
    // With these players the deals come out with no record.
    const MadeHistory made =
        MakeHistory(dir, QStringLiteral("Eros.db"),
                    {QStringLiteral("--deals"), QStringLiteral("2"), QStringLiteral("--levels"),
                     QStringLiteral("policy,eros,eros,eros"), QStringLiteral("--samples"), QStringLiteral("8")});
    ASSERT_EQ(made.rows.size(), 2u);
    const Output named = RunSimulator({QStringLiteral("--review"), made.path, QStringLiteral("--deal"),
                                       QString::number(made.rows.front().Id)});
    // The whole output must be this one line, with exit code 1.
    EXPECT_EQ(named.text, QStringLiteral("deal %1: no record\n").arg(made.rows.front().Id));
    EXPECT_EQ(named.exitCode, 1);
    // Without --deal the review looks for the last row with a record and finds none.
    const Output last = RunSimulator({QStringLiteral("--review"), made.path});
    EXPECT_EQ(last.text, QStringLiteral("no deal with a record\n"));
    EXPECT_EQ(last.exitCode, 1);
}

} // namespace
} // namespace kebda
