/*
 * Values seat 1's options over guessed hands of the other seats. The seed comes only from what
 * seat 1 sees, and the worlds are drawn from it. In each world every option is taken and the deal
 * played out by the classic choices. If any option has seat 1 keep or buy the start, all 32
 * slot-and-pile openings are first scored on the same worlds. The opening with the best mean then
 * stands in for seat 1's opening play in every option, world by world. Each option gets a mean and
 * standard error, and its loss to the best option gets an error from the paired differences.
 */
#include "analysis/FairValues.h"

#include "analysis/FairWorlds.h"
#include "analysis/OptionPlay.h"
#include "analysis/SeatOneSight.h"

#include "ai/FastDeal.h"
#include "ai/Stratego.h"
#include "game/Cards.h"

#include <algorithm>
#include <cmath>

namespace kebda {

namespace {

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value)
{
    // Each value shifts the hash with the old hash's own shifted bits, and the result is then
    // multiplied. The order of the values therefore changes the seed.
    hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
    return hash * 0xFF51AFD7ED558CCDULL;
}

// Only what seat 1 sees goes into the seed: the same view draws the same worlds.
std::uint64_t SeedOf(const GameState& table, std::uint64_t seed)
{
    // Uses seat 1's hand, the starter, the start card and every card played. Two tables that look
    // the same to seat 1 draw the same worlds.
    seed = Mix(seed, HeldCards(table.Hands[1]));
    seed = Mix(seed, static_cast<std::uint64_t>(table.Starter));
    seed = Mix(seed, static_cast<std::uint64_t>(table.StartCard));
    for (int p = 1; p <= 4; ++p)
        for (int card : table.PlayedCards[p])
            seed = Mix(seed, static_cast<std::uint64_t>(card));
    return seed;
}

// Seat 1's opening cards when it puts down the deal's first card: any card on any pile.
std::vector<SeatOneOption> Openings(const GameState& table)
{
    std::vector<SeatOneOption> openings;
    // 8 slots times 4 piles gives 32 openings, in slot-major order.
    for (int slot = 1; slot <= 8; ++slot)
        for (int pile = 1; pile <= 4; ++pile)
            openings.push_back({SeatOneOption::Kind::Card, 0, 0, table.Hands[1][slot], slot, pile});
    return openings;
}

// The option's points in one world. A computer that opens does so with the classic auction's
// card; when seat 1 opens, `opening` is its card (scored apart, since seat 1 then chooses
// it knowing no more than now).
int PlayOption(const GameState& table, const SeatOneSight& sight, const FastDeal& world, const SeatOneOption& option,
               int opening)
{
    const OptionStart start = StartOption(table, world, option);
    if (start.Over)
        return start.Points;
    FastDeal deal = start.Deal;
    // opening already holds the points of the best opening in this world, so the play after seat 1
    // opens is not repeated here.
    if (start.Opener == 1)
        return start.Points + opening;
    if (start.Opener != 0) {
        const int card = sight.OpeningCardOf(start.Opener, world.Held[start.Opener]);
        OpenDeal(deal, start.Opener, card, SuitOf(card));
    }
    return start.Points + PlayOut(deal, 1);
}

FairValue MeanAndError(const std::vector<double>& values)
{
    const double n = static_cast<double>(values.size());
    // Empty input gives a mean and error of 0. For 2 and 4, the mean is 3, and 20 − 2×9 = 2 gives
    // variance 2 and error √(2/2) = 1. One value gives an error of 0. The max keeps rounding from
    // making the variance negative.
    if (values.empty())
        return {};
    double sum = 0;
    double squares = 0;
    for (double value : values) {
        sum += value;
        squares += value * value;
    }
    const double mean = sum / n;
    const double variance = n > 1 ? std::max(squares - n * mean * mean, 0.0) / (n - 1) : 0;
    return {mean, std::sqrt(variance / n)};
}

} // namespace

FairOptionValues FairValues(const GameState& table, const std::vector<SeatOneOption>& options, bool classicComputers,
                            const FairBudget& budget)
{
    const SeatOneSight sight(table, classicComputers);
    const FairWorlds worlds = DrawWorlds(sight, budget.Worlds, SeedOf(table, budget.Seed));
    FairOptionValues result;
    result.Worlds = static_cast<int>(worlds.Hands.size());
    result.Relaxed = worlds.Relaxed;
    result.Every = worlds.Every;

    const std::size_t count = options.size();
    bool seatOneOpens = false;
    for (const SeatOneOption& option : options)
        seatOneOpens = seatOneOpens || option.What == SeatOneOption::Kind::Keep || option.What == SeatOneOption::Kind::Buy;
    // Keeping or buying the start leads to seat 1's opening card: its best one, on the same worlds.
    const std::vector<SeatOneOption> openings = seatOneOpens ? Openings(table) : std::vector<SeatOneOption>{};
    std::vector<std::vector<double>> opened(openings.size());
    // Seat 1's hand and the piles stay as on the real table. Only seats 2..4 are replaced with
    // each world's hands.
    FastDeal world = FastDealOf(table);
    for (const PerPlayer<std::uint64_t>& hands : worlds.Hands) {
        for (int p = 2; p <= 4; ++p)
            world.Held[p] = hands[p];
        for (std::size_t j = 0; j < openings.size(); ++j)
            opened[j].push_back(PlayOption(table, sight, world, openings[j], 0));
    }
    // Only a strictly higher mean moves bestOpening, so the first among equals is kept.
    std::size_t bestOpening = 0;
    for (std::size_t j = 0; j < opened.size(); ++j)
        if (MeanAndError(opened[j]).Mean > MeanAndError(opened[bestOpening]).Mean)
            bestOpening = j;

    std::vector<std::vector<double>> points(count);
    for (std::size_t w = 0; w < worlds.Hands.size(); ++w) {
        for (int p = 2; p <= 4; ++p)
            world.Held[p] = worlds.Hands[w][p];
        // Both loops walk worlds.Hands in the same order, so opened[bestOpening][w] belongs to
        // world w.
        const int opening = opened.empty() ? 0 : static_cast<int>(opened[bestOpening][w]);
        for (std::size_t i = 0; i < count; ++i)
            points[i].push_back(PlayOption(table, sight, world, options[i], opening));
    }

    result.Values.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        result.Values[i] = MeanAndError(points[i]);
        // Best starts at 0 and moves only on a strictly higher mean. With no worlds, every mean is
        // 0 and Best stays 0.
        if (result.Values[i].Mean > result.Values[static_cast<std::size_t>(result.Best)].Mean)
            result.Best = static_cast<int>(i);
    }
    result.LossError.resize(count);
    // The loss is taken world by world against the best option, so luck shared by both options
    // cancels out. The best option's own differences are all 0, so its LossError is 0.
    const std::vector<double>& best = points[static_cast<std::size_t>(result.Best)];
    std::vector<double> losses(best.size());
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t w = 0; w < best.size(); ++w)
            losses[w] = best[w] - points[i][w];
        // When Every is set, each fitting world was scored once, so the means are exact and all
        // errors are set to 0.
        result.LossError[i] = worlds.Every ? 0 : MeanAndError(losses).StandardError;
        if (worlds.Every)
            result.Values[i].StandardError = 0;
    }
    return result;
}

} // namespace kebda
