/*
 * Runs the kebda-sim executable named by KEBDA_SIM as a child process and checks the deal history
 * database it writes with --history: its rows match the CSV row for row, each row's record replays
 * in the game to the stored outcome, and a --check run leaves the same deals as a plain one.
 * DealHistory opens and loads the database; Replayed and ExpectEveryRowReplays rebuild each row's
 * outcome from its record, and RunSimulator gathers one run's CSV and rows with end times zeroed
 * so two runs can be compared.
 */
#include "ai/Klasszikus.h"
#include "game/DealRecord.h"
#include "game/HeadlessView.h"
#include "game/KeptDealReplay.h"
#include "history/DealHistory.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kebda {
namespace {

// kebda-sim --history writes the deals it lists in its CSV, row for row, in the game's schema.
TEST(SimHistory, HoldsTheDealsTheRunListed)
{
    QTemporaryDir dir;
    const QString csvPath = dir.filePath(QStringLiteral("deals.csv"));
    const QString dbPath = dir.filePath(QStringLiteral("Kebda.db"));
    QProcess sim;
    sim.start(QStringLiteral(KEBDA_SIM), {QStringLiteral("--deals"), QStringLiteral("1500"), QStringLiteral("--scores"),
                                          QStringLiteral("25,100,150,100"), QStringLiteral("--csv"), csvPath,
                                          QStringLiteral("--history"), dbPath});
    // Waits up to a minute for the run to end before anything it wrote is read.
    ASSERT_TRUE(sim.waitForFinished(60'000));
    ASSERT_EQ(sim.exitCode(), 0) << sim.readAllStandardError().toStdString();

    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // trimmed drops the final newline, so split leaves no empty last line.
    QList<QByteArray> lines = csv.readAll().trimmed().split('\n');
    lines.removeFirst();  // the header

    DealHistory history;
    ASSERT_TRUE(history.Open(dbPath));
    const std::vector<HistoryRow> rows = history.Load();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(lines.size()));

    // The run's starting scores, carried forward below by each deal to check the scores each row
    // stored.
    Indexed<int, 1, 4> scores{25, 100, 150, 100};
    for (std::size_t n = 0; n < rows.size(); ++n) {
        SCOPED_TRACE(lines[n].toStdString());
        // deal,seed,starter,auction,price,winners,multiplier,gain1,gain2,gain3,gain4,moves
        const QList<QByteArray> f = lines[n].split(',');
        ASSERT_EQ(f.size(), 12);
        const DealFacts& deal = rows[n].Deal;
        // CSV deal numbers count from 1 while rows are indexed from 0.
        EXPECT_EQ(f[0].toLongLong(), static_cast<long long>(n + 1));
        EXPECT_EQ(deal.Starter, f[2].toInt());
        EXPECT_EQ(NameOf(deal.Auction), f[3].toStdString());
        EXPECT_EQ(deal.Price, f[4].toInt());
        // The winners field is compared as the text of the single winner number.
        EXPECT_EQ(QByteArray::number(deal.Winner), f[5]);
        EXPECT_EQ(deal.Multiplier, f[6].toInt());
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(deal.Gains[p], f[6 + p].toInt()) << p;
        EXPECT_EQ(deal.Moves, f[11].toInt());
        EXPECT_FALSE(deal.Abandoned);
        EXPECT_EQ(rows[n].Level, ClassicLevel);
        if (n > 0) {
            // End times must strictly rise, so the rows load in the order the deals were played.
            EXPECT_GT(rows[n].EndedAt, rows[n - 1].EndedAt);
        }

        for (int p = 1; p <= 4; ++p)
            scores[p] += deal.Gains[p] + (deal.ToppedUp ? 100 : 0);
        EXPECT_EQ(deal.Scores, scores);
    }
}

// A row's record played again by the game itself, with the classic players: how the deal
// ended, without the scores it ended with, which a run reckons in deal order.
std::optional<DealFacts> Replayed(const HistoryRow& row)
{
    // A record that does not parse counts as a deal that does not replay.
    const std::optional<KeptDeal> deal = ParseDealRecord(row.Record);
    if (!deal)
        return std::nullopt;
    Klasszikus classic;
    GameState state;
    state.Players.fill(&classic);
    // The replay starts from fixed scores, so Scores and ToppedUp are taken from the row below and
    // only the other facts are really compared.
    state.SavedScores = state.Scores = {100, 100, 100, 100};
    Board board;
    HeadlessView view;
    std::optional<DealFacts> ended;
    // The view's deal-ended callback captures the facts; a replay that ends no deal gives nullopt.
    view.OnDealEnded = [&ended](const DealFacts& facts) { ended = facts; };
    if (!ReplayKeptDeal(state, board, view, *deal) || !ended)
        return std::nullopt;
    ended->Scores = row.Deal.Scores;
    ended->ToppedUp = row.Deal.ToppedUp;
    return ended;
}

void ExpectEveryRowReplays(const std::vector<HistoryRow>& rows)
{
    int wrong = 0;
    for (const HistoryRow& row : rows) {
        const std::optional<DealFacts> replayed = Replayed(row);
        if (!replayed || !(*replayed == row.Deal))
            ADD_FAILURE() << "row " << row.Id << " does not replay: " << row.Record << " (" << ++wrong << ")";
        // Stops after five failing rows so a broken run does not report thousands of failures.
        if (wrong >= 5)
            return;
    }
}

TEST(SimHistory, EveryRowOfASimulatedHistoryReplaysToItsOutcome)
{
    QTemporaryDir dir;
    const QString dbPath = dir.filePath(QStringLiteral("Kebda.db"));
    QProcess sim;
    sim.start(QStringLiteral(KEBDA_SIM), {QStringLiteral("--deals"), QStringLiteral("10000"), QStringLiteral("--scores"),
                                          QStringLiteral("25,100,150,100"), QStringLiteral("--history"), dbPath});
    ASSERT_TRUE(sim.waitForFinished(120'000));
    ASSERT_EQ(sim.exitCode(), 0) << sim.readAllStandardError().toStdString();
    DealHistory history;
    ASSERT_TRUE(history.Open(dbPath));
    const std::vector<HistoryRow> rows = history.Load();
    // Each of the 10000 deals must have its own row.
    ASSERT_EQ(rows.size(), 10'000u);
    ExpectEveryRowReplays(rows);
}

// What a run wrote: its CSV and its history's rows without their dates.
struct RunOutput {
    QByteArray csv;
    std::vector<HistoryRow> rows;
};

RunOutput RunSimulator(const QTemporaryDir& dir, const QString& name, QStringList options)
{
    const QString csvPath = dir.filePath(name + QStringLiteral(".csv"));
    const QString dbPath = dir.filePath(name + QStringLiteral(".db"));
    // CSV and database are named after the run, so two runs in one directory do not overwrite each
    // other.
    options << QStringLiteral("--csv") << csvPath << QStringLiteral("--history") << dbPath;
    QProcess sim;
    sim.start(QStringLiteral(KEBDA_SIM), options);
    RunOutput output;
    EXPECT_TRUE(sim.waitForFinished(60'000));
    EXPECT_EQ(sim.exitCode(), 0) << sim.readAllStandardOutput().toStdString();
    QFile csv(csvPath);
    EXPECT_TRUE(csv.open(QIODevice::ReadOnly));
    output.csv = csv.readAll();
    DealHistory history;
    EXPECT_TRUE(history.Open(dbPath));
    output.rows = history.Load();
    // End times differ between runs, so they are zeroed to let the rows of two runs compare equal.
    for (HistoryRow& row : output.rows)
        row.EndedAt = 0;
    return output;
}

// Under --check seat 1 also tries drops and passes the rules refuse, idle auction buttons and
// its auction answers by other ways; the deals must come out as without them.
TEST(SimHistory, ACheckedRunPlaysTheSameDeals)
{
    const QStringList classic{QStringLiteral("--deals"), QStringLiteral("400")};
    const QStringList eros{QStringLiteral("--deals"), QStringLiteral("100"), QStringLiteral("--levels"),
                           QStringLiteral("eros,eros,eros,eros"), QStringLiteral("--samples"), QStringLiteral("16")};
    for (const QStringList& options : {classic, eros}) {
        SCOPED_TRACE(options.join(' ').toStdString());
        QTemporaryDir dir;
        const RunOutput plain = RunSimulator(dir, QStringLiteral("plain"), options + QStringList{"--scores", "30,100,150,100"});
        const RunOutput checked =
            RunSimulator(dir, QStringLiteral("checked"), options + QStringList{"--scores", "30,100,150,100", "--check"});
        ASSERT_FALSE(plain.rows.empty());
        // The CSV must be identical byte for byte with and without --check.
        EXPECT_EQ(checked.csv, plain.csv);
        // Seat 1's other ways to the same answer are steps of their own in the records. Only
        // the classic players' deals are recorded: the game cannot replay the run's Erős.
        std::vector<HistoryRow> checkedRows = checked.rows;
        // The classic run's checked records must still replay, extra steps and all; the eros run
        // is expected to keep no record.
        if (options == classic)
            ExpectEveryRowReplays(checkedRows);
        else
            EXPECT_TRUE(checkedRows.front().Record.empty());
        std::vector<HistoryRow> plainRows = plain.rows;
        // Records differ under --check by the extra steps, so they are cleared before the rest of
        // the rows are compared.
        for (std::vector<HistoryRow>* rows : {&checkedRows, &plainRows})
            for (HistoryRow& row : *rows)
                row.Record.clear();
        EXPECT_TRUE(checkedRows == plainRows);
    }
}

} // namespace
} // namespace kebda
