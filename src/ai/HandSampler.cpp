/*
 * Guesses the hidden hands for one seat. TryDeal shuffles the unseen cards, orders them so the
 * cards fewest seats may take come first, and deals each to a seat drawn at random with weight
 * equal to that seat's room left. SampleHands allows up to twenty tries that respect the seats
 * known not to hold a card, then makes one last try that ignores that rule.
 * SampleHandsLikeTheirPlay keeps drawing guesses and accepts one with a chance of 0.1 to the power
 * of the choices it contradicts, spending spareGuesses on each redraw.
 */
#include "ai/HandSampler.h"

#include "ai/ClassicLikeness.h"
#include "game/Cards.h"

#include <array>
#include <cmath>
#include <utility>

namespace kebda {

namespace {

// Scale for turning a probability into an integer draw.
constexpr int Million = 1'000'000;

struct Attempt {
    PerPlayer<std::uint64_t> hands{};
    bool complete = false;
};

Attempt TryDeal(const SeatKnowledge& known, const PerPlayer<int>& cardsLeft, int seat, SampleRandom& random,
                bool honourPasses)
{
    std::array<int, CardCount> cards{};
    std::array<int, CardCount> choices{};  // how many seats may take the card
    int count = 0;
    for (int card = 1; card <= CardCount; ++card)
        if (known.Unseen >> card & 1)
            cards[count++] = card;
    // Fisher-Yates shuffle, so ties in the ordering below fall in random order.
    for (int i = count - 1; i > 0; --i)
        std::swap(cards[i], cards[random.Below(i + 1)]);
    for (int i = 0; i < count; ++i)
        for (int p = 1; p <= 4; ++p)
            choices[i] += p != seat && !(honourPasses && (known.CannotHold[p] >> cards[i] & 1));
    // The most constrained cards first, so that they still find a seat with room.
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && choices[j] < choices[j - 1]; --j) {
            std::swap(choices[j], choices[j - 1]);
            std::swap(cards[j], cards[j - 1]);
        }

    Attempt attempt;
    PerPlayer<int> room{};
    for (int p = 1; p <= 4; ++p)
        room[p] = p == seat ? 0 : cardsLeft[p];
    for (int i = 0; i < count; ++i) {
        const int card = cards[i];
        // A seat with more room left is the likelier holder.
        int total = 0;
        PerPlayer<int> weight{};
        for (int p = 1; p <= 4; ++p) {
            if (room[p] > 0 && !(honourPasses && (known.CannotHold[p] >> card & 1)))
                weight[p] = room[p];
            total += weight[p];
        }
        // No seat with room may take this card: the attempt stays incomplete.
        if (total == 0)
            return attempt;
        int pick = random.Below(total);
        int p = 1;
        // Walks the weights until the draw falls inside one, e.g. weights 0,3,2,1 and a pick of 4
        // choose seat 3.
        while (pick >= weight[p])
            pick -= weight[p++];
        attempt.hands[p] |= std::uint64_t{1} << card;
        --room[p];
    }
    attempt.complete = true;
    return attempt;
}

} // namespace

PerPlayer<std::uint64_t> SampleHands(const SeatKnowledge& known, const PerPlayer<int>& cardsLeft, int seat,
                                     SampleRandom& random)
{
    for (int tries = 0; tries < 20; ++tries) {
        const Attempt attempt = TryDeal(known, cardsLeft, seat, random, true);
        if (attempt.complete)
            return attempt.hands;
    }
    return TryDeal(known, cardsLeft, seat, random, false).hands;
}

PerPlayer<std::uint64_t> SampleHandsLikeTheirPlay(const SeatKnowledge& known, const PerPlayer<int>& cardsLeft, int seat,
                                                  int startCard, int& spareGuesses, SampleRandom& random)
{
    PerPlayer<std::uint64_t> best{};
    int fewest = -1;
    // The first guess is free; each further one costs one spare guess.
    for (bool first = true; first || spareGuesses > 0; first = false) {
        if (!first)
            --spareGuesses;
        const PerPlayer<std::uint64_t> guess = SampleHands(known, cardsLeft, seat, random);
        const int unlike = ChoicesUnlikeClassic(known, guess, startCard);
        // e.g. two contradictions accept with 10,000 in a million, i.e. 1%.
        if (unlike == 0 || random.Below(Million) < static_cast<int>(Million * std::pow(0.1, unlike)))
            return guess;
        // Keeps the least contradicting guess, returned once the spare guesses run out.
        if (fewest < 0 || unlike < fewest) {
            fewest = unlike;
            best = guess;
        }
    }
    return best;
}

} // namespace kebda
