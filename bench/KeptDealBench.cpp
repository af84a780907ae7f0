// Keeping the deal in progress: the file rewritten whole, synced, after every step. The file
// lies on the machine's disk (the build folder), not in memory.
#include "game/KeptDeal.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// A deal late in play: about as many steps as a whole deal takes.
kebda::KeptDeal LateDeal()
{
    kebda::KeptDeal deal;
    deal.ScoreFile = (std::filesystem::current_path() / "Kebda.txt").string();
    deal.SavedScores = {104, 96, 121, 79};
    deal.Seed = 0x9e3779b97f4a7c15ULL;
    deal.StarterBefore = 2;
    deal.Level = "klasszikus";
    for (int step = 0; step < 40; ++step)
        deal.Steps.push_back(step % 4 == 0 ? kebda::KeptStep{kebda::KeptStep::Kind::Drop, 1 + step % 4, 1 + step % 8}
                                           : kebda::KeptStep{kebda::KeptStep::Kind::Tick});
    return deal;
}

void KeepOneStep(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::current_path() / "kept-deal-bench";
    std::filesystem::create_directories(folder);
    kebda::KeptDeal deal = LateDeal();
    for (auto _ : state) {
        deal.Steps.back() = {kebda::KeptStep::Kind::Tick};
        if (!kebda::WriteKeptDeal(folder / "Kebda.deal", deal).Ok)
            state.SkipWithError("cannot write the kept deal");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(KeepOneStep)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
