// The analysis of a whole deal of seat 1: the values with every card in sight (within 50 ms a
// deal on one core) and the fair values at their default budget (within 1 s a deal).
#include "DealPlayer.h"

#include "analysis/AllCardsSearch.h"
#include "analysis/DealAnalysis.h"
#include "analysis/FairValues.h"
#include "analysis/SeatOneDecisions.h"

#include "ai/Klasszikus.h"
#include "game/DealRecord.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Deals as the simulator records them, seat 1 playing the simple policy, every start holder in turn.
const std::vector<kebda::KeptDeal>& RecordedDeals()
{
    static const std::vector<kebda::KeptDeal> deals = [] {
        std::vector<kebda::KeptDeal> recorded;
        kebda::sim::DealPlayer player({100, 100, 100, 100});
        player.KeepRecords(true);
        for (int n = 1; n <= 24; ++n) {
            player.SetNextStarter((n - 1) % 4 + 1);
            recorded.push_back(*kebda::ParseDealRecord(player.PlayDeal(n, 0x5eed0000u + static_cast<unsigned>(n)).replay));
        }
        return recorded;
    }();
    return deals;
}

void AllCardsWholeDeal(benchmark::State& state)
{
    kebda::Klasszikus classic;
    std::size_t n = 0;
    for (auto _ : state) {
        const kebda::KeptDeal& deal = RecordedDeals()[n++ % RecordedDeals().size()];
        const kebda::DealDecisions listed = kebda::ListSeatOneDecisions(deal, classic);
        kebda::AllCardsSearch search;
        for (const kebda::SeatOneDecision& decision : listed.Decisions)
            benchmark::DoNotOptimize(search.Values(decision));
    }
}
BENCHMARK(AllCardsWholeDeal)->Unit(benchmark::kMillisecond);

void FairWholeDeal(benchmark::State& state)
{
    kebda::Klasszikus classic;
    std::size_t n = 0;
    const kebda::FairBudget budget{static_cast<int>(state.range(0)), 1};
    for (auto _ : state) {
        const kebda::KeptDeal& deal = RecordedDeals()[n++ % RecordedDeals().size()];
        for (const kebda::SeatOneDecision& decision : kebda::ListSeatOneDecisions(deal, classic).Decisions)
            benchmark::DoNotOptimize(kebda::FairValues(decision.Table, decision.Options, true, budget));
    }
}
BENCHMARK(FairWholeDeal)->Arg(kebda::FairBudget::DefaultWorlds)->Unit(benchmark::kMillisecond)->Iterations(24);

} // namespace
