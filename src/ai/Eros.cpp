#include "ai/Eros.h"

#include "ai/ErosTexts.h"
#include "ai/FastDeal.h"
#include "ai/GoTable.h"
#include "ai/HandSampler.h"
#include "ai/Klasszikus.h"
#include "ai/SeatKnowledge.h"
#include "ai/Stratego.h"
#include "game/Cards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace kebda {

namespace {

namespace texts = eros_texts;

constexpr int MaxPrice = 12;  // the most the classic measure ever asks
constexpr std::size_t ScreenSamples = 24;  // deals that try every opening card
constexpr int KeptOpenings = 3;            // openings tried on the rest
constexpr int SpareGuessesPerSample = 9;  // guesses at the hidden hands beyond one a sampled deal

std::uint64_t Bit(int card) { return std::uint64_t{1} << card; }

// Mixes what the seat sees into the seed, so equal views draw equal samples.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value)
{
    hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
    return hash * 0xFF51AFD7ED558CCDULL;
}

std::string Mean(double total, int samples)
{
    char text[16];
    std::snprintf(text, sizeof text, "%+.2f", samples > 0 ? total / samples : 0.0);
    return text;
}

struct Option {
    int card = 0;
    int pile = 0;
    double points = 0;
};

// The deal from the moment `opener` puts down `card` on the pile of its suit.
int PlayOpening(const PerPlayer<std::uint64_t>& hands, int opener, int card, int seat)
{
    FastDeal deal;
    deal.Held = hands;
    deal.CardsLeft.fill(8);
    deal.Turn = opener;
    PutCard(deal, card, SuitOf(card));
    PassTurn(deal);
    return PlayOut(deal, seat);
}

struct Sampled {
    std::array<int, 9> opening{};  // per slot
    PerPlayer<int> othersOpen{};   // per other seat opening with its classic choice
    PerPlayer<int> price{};        // the classic price of each other seat
    int ownValue = 0;              // seat 1's own value of the start, as its rule reckons it
};

// Whether `p` could open in `seat`'s place: seat 1 by keeping or buying the start, the
// computer holding it, or, when seat 1 holds it, a computer it could sell to.
bool MayOpenInstead(int p, int seat, int starter)
{
    if (p == 1)
        return seat != 1 || starter != 1;
    return p == starter || starter == 1;
}

// Who opens when `seat` neither holds nor buys the start: the human keeps it or sells it to
// the best bidder; a computer keeps it (the human's buying is reckoned with the price).
int InsteadOf(const Sampled& sampled, int seat, int starter)
{
    if (starter != 1)
        return starter == seat ? 1 : starter;
    int buyer = 0;
    for (int p = 2; p <= 4; ++p)
        if (p != seat && sampled.price[p] > 0 && (buyer == 0 || sampled.price[p] > sampled.price[buyer]))
            buyer = p;
    if (seat == 1)
        return buyer;
    return buyer != 0 && sampled.price[buyer] > sampled.ownValue ? buyer : 1;
}

// `seat`'s points in a sampled deal if it puts `price` on the start, with seat 1 buying and
// selling by its rule (buy when its value reaches the asking price, sell to the best bid
// above its value) and every other computer at its classic price.
int PointsAtPrice(const Sampled& sampled, int seat, int starter, int price, int slot)
{
    const int opens = sampled.opening[slot];
    if (seat == 1)
        return starter == 1 || sampled.ownValue < price ? opens : sampled.othersOpen[starter];
    int best = price;  // the best computer offer; seat 1 pays the highest of them
    for (int p = 2; p <= 4; ++p)
        if (p != seat)
            best = std::max(best, sampled.price[p]);
    if (starter == 1) {
        // Seat 1 sells to the best bid above its own value; equal bids go to the lower seat.
        int buyer = 0;
        for (int p = 2; p <= 4; ++p) {
            const int bid = p == seat ? price : sampled.price[p];
            if (bid > 0 && (buyer == 0 || bid > (buyer == seat ? price : sampled.price[buyer])))
                buyer = p;
        }
        const int bid = buyer == seat ? price : buyer != 0 ? sampled.price[buyer] : 0;
        if (buyer == 0 || bid <= sampled.ownValue)
            return sampled.othersOpen[1];
        return buyer == seat ? opens - price : sampled.othersOpen[buyer];
    }
    const bool humanBuys = best > 0 && sampled.ownValue >= best;
    if (starter == seat)
        return humanBuys ? best + sampled.othersOpen[1] : opens;
    return humanBuys ? sampled.othersOpen[1] : sampled.othersOpen[starter];
}

} // namespace

std::string Eros::Name() const { return texts::Level(); }

CardChoice Eros::ChooseCard(GameState& state, LineSink& memo, const HandRow& hand)
{
    const int seat = state.Turn;
    const std::uint64_t held = HeldCards(hand);
    PileRecords trial = state.Piles;
    GiveStartCards(trial, state.StartCard);
    std::vector<Option> options;
    for (int k = 1; k <= 4; ++k)
        if (held & Bit(trial[k].Next))
            options.push_back({trial[k].Next, k});

    const bool writes = memo.Wanted();
    if (writes)
        memo.Clear();
    if (options.size() <= 1) {
        if (options.empty()) {
            if (writes)
                memo.Append(texts::NoCard());
            return {};
        }
        if (writes)
            memo.Append(texts::Forced(CardNames[options[0].card]));
        return {SlotOf(hand, options[0].card), options[0].pile};
    }

    std::uint64_t seed = Mix(seed_, static_cast<std::uint64_t>(seat));
    seed = Mix(seed, held);
    seed = Mix(seed, static_cast<std::uint64_t>(state.StartCard));
    for (int p = 1; p <= 4; ++p) {
        seed = Mix(seed, static_cast<std::uint64_t>(state.CardsLeft[p]));
        for (int card : state.PlayedCards[p])
            seed = Mix(seed, static_cast<std::uint64_t>(card));
    }
    SampleRandom random(seed);
    const SeatKnowledge known = WhatTheSeatKnows(state, seat, hand);

    FastDeal now;
    now.CardsLeft = state.CardsLeft;
    now.Piles = state.Piles;
    now.StartCard = state.StartCard;
    now.Turn = seat;
    int spareGuesses = SpareGuessesPerSample * moveSamples_;
    for (int sample = 0; sample < moveSamples_; ++sample) {
        now.Held = SampleHandsLikeTheirPlay(known, state.CardsLeft, seat, state.StartCard, spareGuesses, random);
        now.Held[seat] = held;
        for (Option& option : options) {
            FastDeal deal = now;
            if (PutCard(deal, option.card, option.pile)) {
                option.points += PointsOf(deal, seat, option.card, seat);
            } else {
                PassTurn(deal);
                option.points += PlayOut(deal, seat);
            }
        }
    }

    const Option* best = &options[0];
    for (const Option& option : options)
        if (option.points > best->points)
            best = &option;
    if (writes) {
        memo.Append(texts::Header(seat, moveSamples_));
        for (const Option& option : options)
            memo.Append(texts::Option(CardNames[option.card], option.pile, Mean(option.points, moveSamples_)));
        memo.Append(texts::Chosen(CardNames[best->card]));
    }
    return {SlotOf(hand, best->card), best->pile};
}

void Eros::PriceStart(GameState& state, LineSink& memo, int seat)
{
    const HandRow& hand = state.Hands[seat];
    const std::uint64_t held = HeldCards(hand);
    SampleRandom random(Mix(Mix(Mix(seed_, static_cast<std::uint64_t>(seat)), held),
                            static_cast<std::uint64_t>(state.Starter)));
    const SeatKnowledge known = WhatTheSeatKnows(state, seat, hand);  // before the first card: its hand
    const PerPlayer<int> eight{8, 8, 8, 8};
    const int starter = state.Starter;

    // Per sampled deal: this seat's points when it opens with each card, and when each
    // other seat opens with its classic choice; the classic prices and seat 1's own value,
    // which decide who buys and sells.
    std::vector<Sampled> samples(static_cast<std::size_t>(startSamples_));
    GameState classic;
    NoLines nobody;
    std::array<double, 9> opening{};
    std::array<int, 9> tried{};
    std::array<bool, 9> kept;
    kept.fill(true);
    for (std::size_t n = 0; n < samples.size(); ++n) {
        if (n == ScreenSamples) {
            // The first deals screen the cards; only the most promising openings go on.
            for (int slot = 1; slot <= 8; ++slot) {
                int better = 0;
                for (int other = 1; other <= 8; ++other)
                    better += opening[other] > opening[slot] || (opening[other] == opening[slot] && other < slot);
                kept[slot] = better < KeptOpenings;
            }
        }
        Sampled& sampled = samples[n];
        PerPlayer<std::uint64_t> hands = SampleHands(known, eight, seat, random);
        hands[seat] = held;
        for (int slot = 1; slot <= 8; ++slot) {
            if (!kept[slot])
                continue;
            sampled.opening[slot] = PlayOpening(hands, seat, hand[slot], seat);
            opening[slot] += sampled.opening[slot];
            ++tried[slot];
        }
        for (int p = 1; p <= 4; ++p) {
            if (p == seat)
                continue;
            classic.Hands[p] = HandOfBits(hands[p]);
            EvaluateStart(classic, nobody, p);
            sampled.price[p] = classic.StartPrice[p];
        }
        sampled.ownValue = (24 - classic.StartChoice[1].MinTotal) / 2;
        for (int p = 1; p <= 4; ++p)
            if (p != seat && MayOpenInstead(p, seat, starter))
                sampled.othersOpen[p] = PlayOpening(hands, p, classic.Hands[p][classic.StartChoice[p].Slot], seat);
    }

    int bestSlot = 0;
    for (int slot = 1; slot <= 8; ++slot)
        if (kept[slot] && (bestSlot == 0 || opening[slot] * tried[bestSlot] > opening[bestSlot] * tried[slot]))
            bestSlot = slot;
    state.StartChoice[seat].Slot = bestSlot;

    // Every price 0..12 tried against the sampled deals; the best mean points set it.
    std::array<double, MaxPrice + 1> byPrice{};
    for (const Sampled& sampled : samples)
        for (int price = 0; price <= MaxPrice; ++price)
            byPrice[price] += PointsAtPrice(sampled, seat, starter, price, bestSlot);
    int price = 0;
    for (int p = 1; p <= MaxPrice; ++p)
        if (byPrice[p] > byPrice[price])
            price = p;
    state.StartPrice[seat] = price;

    double instead = 0;  // mean points when another seat opens: the one that would instead
    for (const Sampled& sampled : samples)
        instead += sampled.othersOpen[InsteadOf(sampled, seat, starter)];
    if (seat == 1) {
        // A simulated seat 1 reads its own value of the start from the classic measure's
        // field, (24 - MinTotal) div 2: here the points opening is worth over the other opener.
        const int value =
            static_cast<int>(std::floor(opening[bestSlot] / tried[bestSlot] - instead / startSamples_));
        state.StartChoice[seat].MinTotal = 24 - 2 * value;
    }

    if (memo.Wanted()) {
        memo.Append(texts::Header(seat, startSamples_));
        for (int slot = 1; slot <= 8; ++slot)
            memo.Append(texts::Opening(CardNames[hand[slot]], Mean(opening[slot], tried[slot])));
        memo.Append(texts::OtherOpens(Mean(instead, startSamples_)));
        memo.Append(texts::Price(price));
    }
}

} // namespace kebda
