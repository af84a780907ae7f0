#include "analysis/FairWorlds.h"

#include "ai/HandSampler.h"
#include "game/Cards.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <utility>

namespace kebda {

namespace {

// Independent chains, so that one stuck in a corner of the guesses does not carry the rest.
constexpr int Chains = 4;
// Swaps tried before a chain's first world, and between two worlds it gives.
constexpr int BurnIn = 200;
constexpr int Thinning = 16;
// The first guess: hands tried per seat to see which fits least often; hands of the second
// seat tried for one of the first; hands tried for one seat at a time, and in all.
constexpr int OrderingTries = 40;
constexpr int SecondHandsPerFirst = 40;
constexpr int TriesPerSeat = 2000;
constexpr int HandsTried = 60'000;
// So few ways to deal the unseen cards that every one is tried.
constexpr double FewWays = 40'000;

// `n` cards of `pool` at random.
std::uint64_t RandomCards(std::uint64_t pool, int n, SampleRandom& random)
{
    std::array<int, CardCount> cards{};
    int count = 0;
    for (int card = 1; card <= CardCount; ++card)
        if (pool >> card & 1)
            cards[count++] = card;
    std::uint64_t chosen = 0;
    for (int i = 0; i < n; ++i) {
        const int j = i + random.Below(count - i);
        std::swap(cards[i], cards[j]);
        chosen |= std::uint64_t{1} << cards[i];
    }
    return chosen;
}

// The `index`-th card of `hand`, counting from the lowest.
int NthCard(std::uint64_t hand, int index)
{
    for (int i = 0; i < index; ++i)
        hand &= hand - 1;
    return std::countr_zero(hand);
}

// A first guess: the seat whose hands fit least often first, then the next from what is left,
// a few times over for each hand of the first; the last seat takes the rest. Gives up after
// so many hands tried.
std::optional<PerPlayer<std::uint64_t>> FirstGuess(const SeatOneSight& sight, SampleRandom& random)
{
    const PerPlayer<int>& left = sight.CardsLeft();
    const std::uint64_t unseen = sight.Known().Unseen;
    std::array<int, 3> order{2, 3, 4};
    std::array<int, 5> fitting{};
    for (int p = 2; p <= 4; ++p)
        for (int n = 0; n < OrderingTries; ++n)
            fitting[p] += sight.SeatFits(p, RandomCards(unseen & ~sight.CannotHold(p), left[p], random));
    std::sort(order.begin(), order.end(), [&](int a, int b) { return fitting[a] < fitting[b]; });
    const int first = order[0];
    const int second = order[1];
    const int last = order[2];

    auto fittingHand = [&](int p, std::uint64_t pool, int& budget) -> std::optional<std::uint64_t> {
        const std::uint64_t allowed = pool & ~sight.CannotHold(p);
        if (std::popcount(allowed) < left[p])
            return std::nullopt;
        while (budget-- > 0) {
            const std::uint64_t hand = RandomCards(allowed, left[p], random);
            if (sight.SeatFits(p, hand))
                return hand;
        }
        return std::nullopt;
    };
    int budget = HandsTried;
    while (budget > 0) {
        PerPlayer<std::uint64_t> hands{};
        const std::optional<std::uint64_t> firstHand = fittingHand(first, unseen, budget);
        if (!firstHand)
            return std::nullopt;
        hands[first] = *firstHand;
        for (int again = 0; again < SecondHandsPerFirst && budget > 0; ++again) {
            int secondBudget = std::min(budget, TriesPerSeat);
            const int before = secondBudget;
            const std::optional<std::uint64_t> secondHand = fittingHand(second, unseen & ~hands[first], secondBudget);
            budget -= before - secondBudget;
            if (!secondHand)
                break;
            hands[second] = *secondHand;
            hands[last] = unseen & ~hands[first] & ~hands[second];
            --budget;
            if (!(hands[last] & sight.CannotHold(last)) && sight.SeatFits(last, hands[last]) &&
                sight.AskingPriceFits(hands))
                return hands;
        }
    }
    return std::nullopt;
}

// One swap of a card between two seats, kept when the guess still fits.
void TrySwap(const SeatOneSight& sight, PerPlayer<std::uint64_t>& hands, SampleRandom& random)
{
    const int p = 2 + random.Below(3);
    const int q = 2 + (p - 2 + 1 + random.Below(2)) % 3;
    if (hands[p] == 0 || hands[q] == 0)
        return;
    const std::uint64_t a = std::uint64_t{1} << NthCard(hands[p], random.Below(std::popcount(hands[p])));
    const std::uint64_t b = std::uint64_t{1} << NthCard(hands[q], random.Below(std::popcount(hands[q])));
    if ((a & sight.CannotHold(q)) || (b & sight.CannotHold(p)))
        return;
    PerPlayer<std::uint64_t> swapped = hands;
    swapped[p] = (hands[p] & ~a) | b;
    swapped[q] = (hands[q] & ~b) | a;
    if (sight.SeatFits(p, swapped[p]) && sight.SeatFits(q, swapped[q]) && sight.AskingPriceFits(swapped))
        hands = swapped;
}

// How many ways the unseen cards can be dealt to the three seats, passes aside.
double WaysToDeal(const SeatOneSight& sight)
{
    double ways = 1;
    int cards = 0;
    for (int p = 2; p <= 4; ++p)
        for (int k = 1; k <= sight.CardsLeft()[p]; ++k)
            ways = ways * ++cards / k;
    return ways;
}

// Calls `use` with every `k` cards of `pool`.
template <typename Use>
void ForEachHand(std::uint64_t pool, int k, Use use)
{
    std::array<int, CardCount> cards{};
    int count = 0;
    for (int card = 1; card <= CardCount; ++card)
        if (pool >> card & 1)
            cards[count++] = card;
    if (k > count)
        return;
    std::array<int, CardCount> index{};
    for (int i = 0; i < k; ++i)
        index[i] = i;
    for (;;) {
        std::uint64_t hand = 0;
        for (int i = 0; i < k; ++i)
            hand |= std::uint64_t{1} << cards[index[i]];
        use(hand);
        int i = k - 1;
        while (i >= 0 && index[i] == count - k + i)
            --i;
        if (i < 0)
            return;
        ++index[i];
        for (int j = i + 1; j < k; ++j)
            index[j] = index[j - 1] + 1;
    }
}

// Every guess that fits, when there are few enough ways to deal the unseen cards.
std::vector<PerPlayer<std::uint64_t>> EveryFittingGuess(const SeatOneSight& sight)
{
    std::vector<PerPlayer<std::uint64_t>> fitting;
    const PerPlayer<int>& left = sight.CardsLeft();
    const std::uint64_t unseen = sight.Known().Unseen;
    ForEachHand(unseen & ~sight.CannotHold(2), left[2], [&](std::uint64_t two) {
        if (!sight.SeatFits(2, two))
            return;
        ForEachHand(unseen & ~two & ~sight.CannotHold(3), left[3], [&](std::uint64_t three) {
            const PerPlayer<std::uint64_t> hands{0, two, three, unseen & ~two & ~three};
            if (sight.SeatFits(3, three) && !(hands[4] & sight.CannotHold(4)) && sight.SeatFits(4, hands[4]) &&
                sight.AskingPriceFits(hands))
                fitting.push_back(hands);
        });
    });
    return fitting;
}

} // namespace

FairWorlds DrawWorlds(const SeatOneSight& sight, int count, std::uint64_t seed)
{
    FairWorlds worlds;
    SampleRandom random(seed);
    worlds.Hands.reserve(static_cast<std::size_t>(count));
    if (WaysToDeal(sight) <= FewWays) {
        std::vector<PerPlayer<std::uint64_t>> every = EveryFittingGuess(sight);
        if (!every.empty()) {
            worlds.Every = every.size() <= static_cast<std::size_t>(count);
            if (worlds.Every) {
                worlds.Hands = std::move(every);
            } else {
                for (int n = 0; n < count; ++n)
                    worlds.Hands.push_back(every[static_cast<std::size_t>(random.Below(static_cast<int>(every.size())))]);
            }
            return worlds;
        }
    }
    for (int chain = 0; chain < Chains && !worlds.Relaxed; ++chain) {
        std::optional<PerPlayer<std::uint64_t>> hands = FirstGuess(sight, random);
        if (!hands) {
            worlds.Relaxed = true;
            break;
        }
        for (int swap = 0; swap < BurnIn; ++swap)
            TrySwap(sight, *hands, random);
        const int share = count / Chains + (chain < count % Chains);
        for (int n = 0; n < share; ++n) {
            for (int swap = 0; swap < Thinning; ++swap)
                TrySwap(sight, *hands, random);
            worlds.Hands.push_back(*hands);
        }
    }
    if (worlds.Relaxed) {
        worlds.Hands.clear();
        for (int n = 0; n < count; ++n)
            worlds.Hands.push_back(SampleHands(sight.Known(), sight.CardsLeft(), 1, random));
    }
    return worlds;
}

} // namespace kebda
