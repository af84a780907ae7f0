#include "game/LazyTwister.h"

#include <gtest/gtest.h>

#include <random>

namespace kebda {
namespace {

// The deals of every seed depend on it: the same numbers as the standard engine, also
// across the rounds of its state (312 words each).
TEST(LazyTwister, DrawsWhatTheStandardEngineDraws)
{
    for (const std::uint64_t seed : {0ULL, 1ULL, 7ULL, 86399999ULL, 0xFFFFFFFFFFFFFFFFULL}) {
        std::mt19937_64 standard(seed);
        LazyTwister lazy(seed);
        for (int draw = 0; draw < 1000; ++draw)
            ASSERT_EQ(lazy(), standard()) << "seed " << seed << ", draw " << draw;
    }
}

TEST(LazyTwister, GivesTheStandardDistributionsTheSameDeals)
{
    std::mt19937_64 standard(42);
    LazyTwister lazy(42);
    for (int n = 32; n >= 2; --n)
        EXPECT_EQ(std::uniform_int_distribution<int>(0, n - 1)(lazy),
                  std::uniform_int_distribution<int>(0, n - 1)(standard));
}

} // namespace
} // namespace kebda
