#include "SimRun.h"

#include "DealChecker.h"
#include "DealCsv.h"
#include "DealPlayer.h"
#include "DealSeed.h"
#include "ProgressBar.h"
#include "RunStatistics.h"
#include "SimHistory.h"
#include "StopSignal.h"

#include "game/Settlement.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kebda::sim {

namespace {

// Names the deal so that it can be played again on its own.
void ReportDeal(std::ostream& err, const SimOptions& options, const DealRecord& deal, const PerPlayer<int>& scores)
{
    err << "  deal " << deal.number << ", seed " << deal.seed << ", starter " << deal.starter << ", scores "
        << JoinedScores(scores) << "\n  replay: " << ReplayCommand(options, deal.seed, deal.starter, scores) << '\n';
}

} // namespace

int RunSimulation(const SimOptions& options, std::ostream& out, std::ostream& err)
{
    std::ofstream csv;
    if (!options.csvFile.empty()) {
        csv.open(options.csvFile, std::ios::binary);
        if (!csv) {
            err << "kebda-sim: cannot write " << options.csvFile << '\n';
            return 2;
        }
        WriteCsvHeader(csv);
    }

    const long long deals = options.replay ? 1 : options.deals;
    std::unique_ptr<SimHistory> history;
    // The computer seats' level; a run with an Erős among them counts as Erős.
    const bool eros =
        std::find(options.levels.begin() + 1, options.levels.end(), SeatLevel::Eros) != options.levels.end();
    if (!options.historyFile.empty()) {
        try {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            history = std::make_unique<SimHistory>(options.historyFile, deals,
                                                   std::chrono::duration_cast<std::chrono::seconds>(now).count(),
                                                   eros ? ErosLevel : ClassicLevel);
        } catch (const std::runtime_error& error) {
            err << "kebda-sim: " << error.what() << '\n';
            return 2;
        }
    }
    out << "kebda-sim: ";
    if (options.replay)
        out << "the deal of seed " << options.replay->seed << " with starter " << options.replay->starter;
    else
        out << deals << " deals, seed " << options.seed;
    out << ", starting scores " << JoinedScores(options.scores) << (options.check ? ", every step checked" : "");
    if (options.levels != SimOptions{}.levels) {
        out << ", levels " << JoinedLevels(options.levels);
        if (std::find(options.levels.begin(), options.levels.end(), SeatLevel::Eros) != options.levels.end())
            out << ", " << options.samples << " samples for the start, " << options.SamplesPerCard() << " per card";
        if (options.levels[1] == SeatLevel::Analysis)
            out << ", " << options.worlds << " worlds a decision";
    }
    out << "\n\n";

    // Every deal is played on its own, with its own seed and the start where the rotation
    // puts it, so the deals can be spread over threads. What carries from deal to deal, the
    // scores and their top-up, is reckoned afterwards in deal order.
    const int jobs = static_cast<int>(std::min<long long>(options.jobs, deals));
    std::vector<std::unique_ptr<DealPlayer>> players;
    std::vector<std::unique_ptr<DealChecker>> checkers;
    for (int j = 0; j < jobs; ++j) {
        players.push_back(std::make_unique<DealPlayer>(options.scores, options.levels, options.samples,
                                                       options.SamplesPerCard(), options.seed, options.worlds));
        players.back()->TryOtherSteps(options.check);
        // The game plays Erős with a budget and guesses of its own: its deals here could not
        // be played again there.
        players.back()->KeepRecords(history && !eros);
        checkers.push_back(std::make_unique<DealChecker>());
    }
    struct Played {
        bool done = false;  // false: the run was stopped before this deal
        DealRecord deal;
        std::optional<DealChecker::Fault> fault;
        DealFacts facts;  // as the history gets them; its scores are put right in deal order
    };
    auto play = [&](int job, long long n, Played& played) {
        DealPlayer& player = *players[static_cast<std::size_t>(job)];
        DealChecker& checker = *checkers[static_cast<std::size_t>(job)];
        std::uint64_t seed = DealSeed(options.seed, n);
        int starter = static_cast<int>((n - 1) % 4) + 1;
        if (options.replay) {
            seed = options.replay->seed;
            starter = options.replay->starter;
        }
        player.SetNextStarter(starter);
        played.deal = player.PlayDeal(n, seed, options.check ? &checker : nullptr);
        played.facts = player.State().Deal;
        played.fault = options.check ? checker.Found() : std::nullopt;
        played.done = true;
    };

    const StopSignal stop;
    PerPlayer<int> scores = options.scores;
    RunStatistics statistics;
    long long dealsPlayed = 0;  // those in the statistics, the CSV and the history
    bool faulty = false;
    constexpr long long Block = 4096;
    std::vector<Played> block;
    const auto started = std::chrono::steady_clock::now();
    {
        ProgressBar progress(stderr, deals);
        for (long long first = 1; first <= deals && !faulty && stop.Received() == 0; first += Block) {
            const long long count = std::min(Block, deals - first + 1);
            block.assign(static_cast<std::size_t>(count), Played{});
            auto work = [&](int job) {
                for (long long i = job; i < count && stop.Received() == 0; i += jobs)
                    play(job, first + i, block[static_cast<std::size_t>(i)]);
            };
            std::vector<std::thread> threads;
            for (int job = 1; job < jobs; ++job)
                threads.emplace_back(work, job);
            work(0);
            for (std::thread& thread : threads)
                thread.join();

            // In deal order, up to the first deal a stop left unplayed.
            for (Played& played : block) {
                DealRecord& deal = played.deal;
                if (!played.done)
                    break;
                if (played.fault) {
                    const DealChecker::Fault& fault = *played.fault;
                    err << "kebda-sim: violation at step " << fault.step << " (" << fault.stepText
                        << "): " << fault.what << '\n';
                    ReportDeal(err, options, deal, scores);
                    faulty = true;
                    break;
                }
                if (!deal.settled) {
                    err << "kebda-sim: a deal did not end within " << DealPlayer::StepLimit << " steps\n";
                    ReportDeal(err, options, deal, scores);
                    faulty = true;
                    break;
                }
                // The scores as they stand at this deal: payments, then 100 each if any fell below 20.
                for (int p = 1; p <= 4; ++p)
                    scores[p] += deal.gains[p];
                deal.toppedUp = TopUpLowScores(scores);
                if (history) {
                    played.facts.Scores = scores;
                    played.facts.ToppedUp = deal.toppedUp;
                    history->Add(played.facts, std::move(deal.replay));
                }
                statistics.Add(deal);
                if (csv.is_open())
                    WriteCsvLine(csv, deal);
                progress.Advance(deal.number);
                ++dealsPlayed;
            }
            // Whole blocks reach the file even when the run is killed outright.
            if (csv.is_open())
                csv.flush();
        }
    }

    // However the run ended, its files hold every deal it played.
    bool written = true;
    if (csv.is_open()) {
        csv.close();
        if (!csv) {
            err << "kebda-sim: cannot write " << options.csvFile << '\n';
            written = false;
        }
    }
    if (history) {
        try {
            history->Finish();
        } catch (const std::runtime_error& error) {
            err << "kebda-sim: " << error.what() << '\n';
            written = false;
        }
    }
    if (faulty)
        return 1;
    if (!written)
        return 2;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;

    statistics.Print(out);
    if (options.check)
        out << "check: no violation\n";
    if (stop.Received() != 0)
        err << "kebda-sim: interrupted after " << dealsPlayed << " of " << deals << " deals\n";
    char timing[96];
    std::snprintf(timing, sizeof timing, "%lld deals in %.2f s, %.0f deals/s\n", dealsPlayed, elapsed.count(),
                  static_cast<double>(dealsPlayed) / elapsed.count());
    err << timing;
    return stop.Received() != 0 ? 128 + stop.Received() : 0;
}

} // namespace kebda::sim
