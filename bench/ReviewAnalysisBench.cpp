// The review window while it analyses a deal (the fair values at their default budget): how
// long the analysis takes, and the event loop's longest pause meanwhile (within 50 ms).
#include "DealPlayer.h"

#include "ai/Klasszikus.h"
#include "app/Resources.h"
#include "history/HistoryRow.h"
#include "review/AnalysisPanel.h"
#include "review/AnalysisRunner.h"
#include "review/ReviewWindow.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<kebda::ComputerPlayer> ClassicPlayers(const std::string& level)
{
    return level == kebda::ClassicLevel ? std::make_unique<kebda::Klasszikus>() : nullptr;
}

// Deals of the history as the simulator plays them, every start holder in turn.
const std::vector<kebda::HistoryRow>& HistoryDeals()
{
    static const std::vector<kebda::HistoryRow> rows = [] {
        std::vector<kebda::HistoryRow> kept;
        kebda::sim::DealPlayer player({100, 100, 100, 100});
        player.KeepRecords(true);
        kebda::DealFacts facts;
        player.OnDealEnded([&facts](const kebda::DealFacts& ended) { facts = ended; });
        for (int n = 1; n <= 12; ++n) {
            player.SetNextStarter((n - 1) % 4 + 1);
            kebda::HistoryRow row;
            row.Record = player.PlayDeal(n, 0x5eed0000u + static_cast<unsigned>(n)).replay;
            row.Deal = facts;
            row.EndedAt = 1'700'000'000;
            kept.push_back(row);
        }
        return kept;
    }();
    return rows;
}

void ReviewAnalysis(benchmark::State& state)
{
    review::ReviewWindow window({CardPicture, ResourcePicture}, ClassicPlayers);
    auto* panel = new review::AnalysisPanel(window, ClassicPlayers);
    window.show();
    double longestGap = 0;
    double analysing = 0;
    std::size_t n = 0;
    for (auto _ : state) {
        window.ShowDeal(HistoryDeals()[n++ % HistoryDeals().size()]);
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longestGap = std::max(longestGap, double(now - last));
            last = now;
        });
        ticks.start(1);
        QEventLoop loop;
        QObject::connect(panel, &review::AnalysisPanel::Analysed, &loop, &QEventLoop::quit);
        loop.exec();
        // The showing of the result counts too: the loop's pause up to its next turn.
        QEventLoop next;
        QTimer::singleShot(0, &next, &QEventLoop::quit);
        next.exec();
        longestGap = std::max(longestGap, double(clock.elapsed() - last));
        analysing += double(panel->Runner().LastMilliseconds());
    }
    state.counters["longest_gap_ms"] = longestGap;
    state.counters["analysis_ms"] = analysing / double(state.iterations());
}
BENCHMARK(ReviewAnalysis)->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace
