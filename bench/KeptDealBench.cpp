// Keeping the deal in progress: the file rewritten whole, synced, after every step (the file
// lies on the machine's disk, the build folder, not in memory); and the check at start-up that
// plays a whole kept deal again out of sight before it is continued.
#include "ai/Eros.h"
#include "ai/Klasszikus.h"
#include "game/ComputerMove.h"
#include "game/HeadlessView.h"
#include "game/KeptDeal.h"
#include "game/KeptDealReplay.h"
#include "game/NewDeal.h"
#include "game/Piles.h"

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

// A whole deal against `players`, kept as the window keeps it: the steps that changed the
// game, seat 1 playing the card the game hints or passing.
kebda::KeptDeal WholeDeal(kebda::ComputerPlayer& players)
{
    kebda::GameState s;
    s.Players.fill(&players);
    s.SavedScores = s.Scores = {100, 100, 100, 100};
    kebda::Board board;
    kebda::HeadlessView view;
    kebda::KeptDeal deal{"", s.SavedScores, 11, 0, "", {}};
    kebda::CardRandom random(deal.Seed);
    kebda::NewGame(s, board, view, random);
    while (board.TimerEnabled) {
        kebda::KeptStep step{kebda::KeptStep::Kind::Tick};
        if (s.Turn == 0) {
            step = {kebda::KeptStep::Kind::Pass};
        } else if (s.Turn == 1 && !s.GameOver) {
            kebda::GameState probe = s;
            kebda::Board probeBoard = board;
            const int slot = kebda::SeatOneAdvice(probe, probeBoard, view);
            step = {kebda::KeptStep::Kind::Pass};
            for (int pile = 1; pile <= 4 && slot != 0; ++pile)
                if (kebda::PileTakes(s, board, pile, slot)) {
                    step = {kebda::KeptStep::Kind::Drop, pile, slot};
                    break;
                }
        }
        const kebda::GameState before = s;
        const kebda::Board boardBefore = board;
        kebda::PlayStep(s, board, view, step);
        if (kebda::GameChanged(before, boardBefore, s, board))
            deal.Steps.push_back(step);
    }
    return deal;
}

template <typename Players>
void ReplayWholeKeptDeal(benchmark::State& state)
{
    Players players;
    const kebda::KeptDeal deal = WholeDeal(players);
    for (auto _ : state) {
        kebda::GameState s;
        s.Players.fill(&players);
        s.SavedScores = s.Scores = deal.SavedScores;
        kebda::Board board;
        kebda::HeadlessView view;
        if (!kebda::ReplayKeptDeal(s, board, view, deal))
            state.SkipWithError("the deal does not play again");
    }
    state.counters["steps"] = static_cast<double>(deal.Steps.size());
}
BENCHMARK(ReplayWholeKeptDeal<kebda::Klasszikus>)->Name("ReplayWholeKeptDeal/classic")->Unit(benchmark::kMicrosecond);
BENCHMARK(ReplayWholeKeptDeal<kebda::Eros>)->Name("ReplayWholeKeptDeal/eros")->Unit(benchmark::kMillisecond);

} // namespace
