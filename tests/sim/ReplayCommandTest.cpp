#include "SimOptions.h"
#include "SimProcess.h"

#include "game/Settlement.h"

#include <gtest/gtest.h>

namespace kebda::sim {
namespace {

std::string WithoutDealNumber(const std::string& row) { return row.substr(row.find(',')); }

// The command a fault report prints plays its deal again as the run played it: every deal
// of a run with the stronger player at two seats, a run seed and samples of its own (for
// the start and for each card), and scores that carry and get topped up, comes out the
// same, row for row.
TEST(ReplayCommand, PlaysEachDealOfTheRunAgain)
{
    const std::string work = ::testing::TempDir() + "kebda_replay_";
    const std::vector<std::string> run = {"--deals",  "8",  "--seed",   "9",     "--levels", "klasszikus,eros,klasszikus,eros",
                                          "--samples", "16", "--card-samples", "3", "--scores", "25,100,150,100", "--check"};
    std::vector<std::string> arguments = run;
    arguments.insert(arguments.end(), {"--csv", work + "run.csv"});
    ASSERT_EQ(RunSimulator(arguments, work + "out", work + "err"), 0) << ReadFile(work + "err");
    const std::vector<std::string> rows = Split(ReadFile(work + "run.csv"), '\n');
    ASSERT_EQ(rows.size(), 9u);

    std::vector<const char*> argv{"kebda-sim"};
    for (const std::string& word : run)
        argv.push_back(word.c_str());
    const SimOptions options = ParseOptions(static_cast<int>(argv.size()), argv.data());
    PerPlayer<int> scores = options.scores;
    for (std::size_t n = 1; n < rows.size(); ++n) {
        // deal,seed,starter,auction,price,winners,multiplier,gain1,gain2,gain3,gain4,moves
        const std::vector<std::string> fields = Split(rows[n], ',');
        ASSERT_EQ(fields.size(), 12u);
        const std::string command = ReplayCommand(options, std::stoull(fields[1]), std::stoi(fields[2]), scores);
        std::vector<std::string> replay = Split(command, ' ');
        ASSERT_EQ(replay.front(), "kebda-sim");
        replay.erase(replay.begin());
        replay.insert(replay.end(), {"--csv", work + "replay.csv"});
        ASSERT_EQ(RunSimulator(replay, work + "out", work + "err"), 0) << command << '\n' << ReadFile(work + "err");
        const std::vector<std::string> replayed = Split(ReadFile(work + "replay.csv"), '\n');
        ASSERT_EQ(replayed.size(), 2u) << command;
        EXPECT_EQ(WithoutDealNumber(replayed[1]), WithoutDealNumber(rows[n])) << command;

        for (int p = 1; p <= 4; ++p)
            scores[p] += std::stoi(fields[6 + p]);
        TopUpLowScores(scores);
    }
}

} // namespace
} // namespace kebda::sim
