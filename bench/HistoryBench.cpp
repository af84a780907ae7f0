// The deal history: writing one deal with its fsync, and opening the statistics window on a
// long history. The files lie on the machine's disk (the build folder), not in memory.
#include "history/DealHistory.h"
#include "statistics/StatisticsWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

QTemporaryDir& DiskFolder()
{
    static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/history-bench-XXXXXX"));
    return dir;
}

// Deals that look played: the human winning a third of them, scores walking about.
std::vector<kebda::HistoryRow> MadeUpDeals(int count)
{
    std::mt19937 random(13);
    std::vector<kebda::HistoryRow> rows(count);
    kebda::Indexed<int, 1, 4> scores{100, 100, 100, 100};
    for (int n = 0; n < count; ++n) {
        kebda::HistoryRow& row = rows[n];
        row.EndedAt = 1'780'000'000 + 150LL * n;
        kebda::DealFacts& deal = row.Deal;
        deal.Starter = 1 + n % 4;
        deal.Auction = static_cast<kebda::AuctionOutcome>(random() % 4);
        deal.Price = random() % 12;
        deal.OtherSeat = 2 + random() % 3;
        deal.Winner = 1 + random() % 4;
        deal.Multiplier = 1 + (random() % 7 == 0);
        for (int p = 1; p <= 4; ++p)
            deal.Gains[p] = p == deal.Winner ? int(random() % 30) : -int(random() % 8);
        for (int p = 1; p <= 4; ++p)
            scores[p] += deal.Gains[p];
        deal.Scores = scores;
        deal.Moves = 20 + random() % 20;
    }
    return rows;
}

// One deal written with its fsync, without and with the record that plays it again (a whole
// deal's, as long as the game's own are); bytes: how much the file grew a deal.
void RecordOneDeal(benchmark::State& state)
{
    const bool withRecord = state.range(0) != 0;
    const QString path = DiskFolder().filePath(withRecord ? QStringLiteral("recorded.db") : QStringLiteral("record.db"));
    const qint64 sizeBefore = QFileInfo(path).size();
    auto history = std::make_unique<kebda::DealHistory>();
    if (!history->Open(path)) {
        state.SkipWithError("cannot open the history");
        return;
    }
    kebda::HistoryRow row = MadeUpDeals(1)[0];
    if (withRecord)
        row.Record = "12977443021578395101 3 klasszikus PT4D14T4D23T4D31T4D45T3PT4D56T4D68T4D72T4D87T";
    long long recorded = 0;
    for (auto _ : state) {
        if (!history->Record(row))
            state.SkipWithError("cannot record");
        ++recorded;
    }
    history.reset();  // the last connection's close moves the write-ahead log into the file
    const qint64 sizeAfter = QFileInfo(path).size();
    state.counters["deals"] = double(recorded);
    state.counters["bytes"] = double(sizeAfter - sizeBefore) / double(recorded);
}
BENCHMARK(RecordOneDeal)->ArgName("record")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// From F3 to the window painted whole: open the file, read every deal, work out the figures,
// lay out and paint the window with its chart.
void OpenStatistics100k(benchmark::State& state)
{
    const QString path = DiskFolder().filePath(QStringLiteral("100k.db"));
    constexpr int Deals = 100'000;
    // The benchmark runs this function more than once; the history is made the first time.
    if (!QFileInfo::exists(path)) {
        kebda::DealHistory history;
        if (!history.Open(path) || !history.Record(MadeUpDeals(Deals))) {
            state.SkipWithError("cannot make the history");
            return;
        }
    }
    for (auto _ : state) {
        kebda::DealHistory history;
        history.Open(path);
        StatisticsWindow window(history);
        window.show();
        window.repaint();
        benchmark::DoNotOptimize(window.SeatText(0, 1));
    }
    kebda::DealHistory history;
    if (!history.Open(path) || history.Load().size() != Deals)
        state.SkipWithError("the history does not hold its deals");
    state.counters["bytes_per_deal"] = double(QFileInfo(path).size()) / Deals;
}
BENCHMARK(OpenStatistics100k)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
