#include "SimProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include <sys/wait.h>

namespace kebda::sim {
namespace {

// Ctrl+C stops a long run once the deals under way are over: it says how far it came, its
// statistics cover those deals, and its CSV lists each of them in order, in whole lines.
TEST(InterruptedRun, KeepsEveryDealItPlayedInTheCsv)
{
    const std::string work = ::testing::TempDir() + "kebda_interrupted_";
    const std::string csvFile = work + "run.csv";
    std::filesystem::remove(csvFile);
    // Long enough to be stopped in the middle, seconds where the signal never came.
    SimProcess sim({"--deals", "1000000", "--jobs", "2", "--csv", csvFile}, work + "out", work + "err");
    // The rows reach the file once the first deals are played.
    for (int waited = 0; waited < 60'000 && !(std::filesystem::exists(csvFile) && std::filesystem::file_size(csvFile) > 0);
         waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    sim.Signal(SIGINT);
    const int status = sim.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGINT);

    const std::string errors = ReadFile(work + "err");
    const std::string told = "interrupted after ";
    const std::size_t at = errors.find(told);
    ASSERT_NE(at, std::string::npos) << errors;
    const long long played = std::stoll(errors.substr(at + told.size()));
    EXPECT_NE(ReadFile(work + "out").find(" of " + std::to_string(played) + " deals"), std::string::npos);

    const std::string csv = ReadFile(csvFile);
    ASSERT_FALSE(csv.empty());
    EXPECT_EQ(csv.back(), '\n');
    const std::vector<std::string> rows = Split(csv, '\n');
    ASSERT_EQ(static_cast<long long>(rows.size()), played + 1);
    for (long long n = 1; n <= played; ++n)
        ASSERT_EQ(std::stoll(rows[static_cast<std::size_t>(n)]), n);
}

} // namespace
} // namespace kebda::sim
