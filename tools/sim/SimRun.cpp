#include "SimRun.h"

#include "DealChecker.h"
#include "DealCsv.h"
#include "DealPlayer.h"
#include "DealSeed.h"
#include "ProgressBar.h"
#include "RunStatistics.h"
#include "SimHistory.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace kebda::sim {

namespace {

std::string Joined(const PerPlayer<int>& scores)
{
    std::string text;
    for (int p = 1; p <= 4; ++p) {
        if (p > 1)
            text += ',';
        text += std::to_string(scores[p]);
    }
    return text;
}

// Names the deal so that it can be played again on its own.
void ReportDeal(std::ostream& err, const DealRecord& deal, const PerPlayer<int>& scores, bool check)
{
    err << "  deal " << deal.number << ", seed " << deal.seed << ", starter " << deal.starter << ", scores "
        << Joined(scores) << "\n  replay: kebda-sim" << (check ? " --check" : "") << " --replay " << deal.seed << ','
        << deal.starter << " --scores " << Joined(scores) << '\n';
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
    if (!options.historyFile.empty()) {
        try {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            history = std::make_unique<SimHistory>(options.historyFile, deals,
                                                   std::chrono::duration_cast<std::chrono::seconds>(now).count());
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
    out << ", starting scores " << Joined(options.scores) << (options.check ? ", every step checked" : "") << "\n\n";

    DealPlayer player(options.scores);
    if (history)
        player.OnDealEnded([&history](const DealFacts& deal) { history->Add(deal); });
    DealChecker checker;
    RunStatistics statistics;
    const auto started = std::chrono::steady_clock::now();
    {
        ProgressBar progress(stderr, deals);
        for (long long n = 1; n <= deals; ++n) {
            std::uint64_t seed = DealSeed(options.seed, n);
            if (options.replay) {
                seed = options.replay->seed;
                player.SetNextStarter(options.replay->starter);
            }
            const PerPlayer<int> scores = player.State().SavedScores;
            const DealRecord deal = player.PlayDeal(n, seed, options.check ? &checker : nullptr);
            if (options.check && checker.Found()) {
                const DealChecker::Fault& fault = *checker.Found();
                err << "kebda-sim: violation at step " << fault.step << " (" << fault.stepText << "): " << fault.what
                    << '\n';
                ReportDeal(err, deal, scores, true);
                return 1;
            }
            if (!deal.settled) {
                err << "kebda-sim: a deal did not end within " << DealPlayer::StepLimit << " steps\n";
                ReportDeal(err, deal, scores, options.check);
                return 1;
            }
            statistics.Add(deal);
            if (csv.is_open())
                WriteCsvLine(csv, deal);
            progress.Advance(n);
        }
    }
    if (history) {
        try {
            history->Finish();
        } catch (const std::runtime_error& error) {
            err << "kebda-sim: " << error.what() << '\n';
            return 2;
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;

    statistics.Print(out);
    if (options.check)
        out << "check: no violation\n";
    char timing[96];
    std::snprintf(timing, sizeof timing, "%lld deals in %.2f s, %.0f deals/s\n", deals, elapsed.count(),
                  static_cast<double>(deals) / elapsed.count());
    err << timing;
    return 0;
}

} // namespace kebda::sim
