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

HandRow HandOfBits(std::uint64_t held)
{
    HandRow hand;
    int slot = 1;
    for (int card = 1; card <= CardCount && slot <= 8; ++card)
        if (held & Bit(card))
            hand[slot++] = card;
    return hand;
}

int SlotOf(const HandRow& hand, int card)
{
    for (int slot = 1; slot <= 8; ++slot)
        if (hand[slot] == card)
            return slot;
    return 0;
}

class NoLines : public LineSink {
public:
    void Clear() override {}
    void Append(const std::string&) override {}
    bool Wanted() const override { return false; }
};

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
    for (int sample = 0; sample < moveSamples_; ++sample) {
        now.Held = SampleHands(known, state.CardsLeft, seat, random);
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
    SeatKnowledge known;
    known.Unseen = 0x1FFFFFFFEULL & ~held;
    PerPlayer<int> eight{8, 8, 8, 8};

    // The other seats' classic choices in each sampled deal: who would open, with what.
    GameState classic;
    NoLines nobody;
    const int starter = state.Starter;

    std::array<double, 9> opening{};  // per slot: points when this seat opens with it
    double otherOpens = 0;            // points when the seat that would open instead does
    double starterOpens = 0;          // another computer holding the start: it opens
    for (int sample = 0; sample < startSamples_; ++sample) {
        PerPlayer<std::uint64_t> hands = SampleHands(known, eight, seat, random);
        hands[seat] = held;
        for (int slot = 1; slot <= 8; ++slot)
            opening[slot] += PlayOpening(hands, seat, hand[slot], seat);

        for (int p = 1; p <= 4; ++p) {
            if (p == seat)
                continue;
            classic.Hands[p] = HandOfBits(hands[p]);
            EvaluateStart(classic, nobody, p);
        }
        auto opensClassically = [&](int opener) {
            return PlayOpening(hands, opener, classic.Hands[opener][classic.StartChoice[opener].Slot], seat);
        };
        // Who opens when this seat does not: the human keeps the start or sells it to the best
        // bidder; a computer keeps it unless the human buys it.
        int instead = 1;
        if (seat == 1) {
            instead = starter;
            if (starter == 1) {
                instead = 0;
                for (int p = 2; p <= 4; ++p)
                    if (classic.StartPrice[p] > 0 && (instead == 0 || classic.StartPrice[p] > classic.StartPrice[instead]))
                        instead = p;
            }
        } else if (starter == 1) {
            const int ownValue = (24 - classic.StartChoice[1].MinTotal) / 2;
            for (int p = 2; p <= 4; ++p)
                if (p != seat && classic.StartPrice[p] > ownValue &&
                    (instead == 1 || classic.StartPrice[p] > classic.StartPrice[instead]))
                    instead = p;
        }
        if (instead != 0)
            otherOpens += opensClassically(instead);
        if (seat != 1 && starter != 1 && starter != seat)
            starterOpens += opensClassically(starter);
    }

    int bestSlot = 1;
    for (int slot = 2; slot <= 8; ++slot)
        if (opening[slot] > opening[bestSlot])
            bestSlot = slot;
    const double worth = (opening[bestSlot] - otherOpens) / startSamples_;
    int price = 0;
    if (seat != 1 && starter != 1 && starter != seat)
        price = starterOpens > otherOpens ? MaxPrice : 0;  // keep the human from buying, or not
    else if (seat != 1 && starter == seat)
        price = static_cast<int>(std::ceil(worth));  // what a buyer must pay to leave it no worse off
    else
        price = static_cast<int>(std::floor(worth));  // the most it pays and still gains
    price = std::clamp(price, 0, MaxPrice);

    state.StartPrice[seat] = price;
    state.StartChoice[seat].Slot = bestSlot;
    if (seat == 1) {
        // A simulated seat 1 reads its own value of the start from the classic measure's
        // field: (24 - MinTotal) div 2.
        const int value = static_cast<int>(std::floor((opening[bestSlot] - otherOpens) / startSamples_));
        state.StartChoice[seat].MinTotal = 24 - 2 * value;
    }

    if (memo.Wanted()) {
        memo.Append(texts::Header(seat, startSamples_));
        for (int slot = 1; slot <= 8; ++slot)
            memo.Append(texts::Opening(CardNames[hand[slot]], Mean(opening[slot], startSamples_)));
        memo.Append(texts::OtherOpens(Mean(otherOpens, startSamples_)));
        memo.Append(texts::Price(price));
    }
}

} // namespace kebda
