#include "ai/SeatKnowledge.h"

#include "ai/Stratego.h"
#include "game/Cards.h"

namespace kebda {

namespace {

constexpr std::uint64_t AllCards = 0x1FFFFFFFEULL;  // bits 1..32

std::uint64_t Bit(int card) { return std::uint64_t{1} << card; }

// The cards some pile would take now: per suit the next card of its pile, or, while the
// suit has no pile yet, its card of the start rank.
std::uint64_t Wanted(const Indexed<int, 1, 4>& nextOfSuit)
{
    std::uint64_t wanted = 0;
    for (int next : nextOfSuit)
        wanted |= Bit(next);
    return wanted;
}

} // namespace

SeatKnowledge WhatTheSeatKnows(const GameState& state, int seat, const HandRow& hand)
{
    SeatKnowledge known;
    std::uint64_t down = 0;
    int cardsDown = 0;
    int opener = 0;
    for (int p = 1; p <= 4; ++p) {
        for (int card : state.PlayedCards[p]) {
            if (card >= 1 && card <= CardCount) {
                down |= Bit(card);
                ++cardsDown;
            }
        }
        if (state.PlayedCards[p][1] == state.StartCard)
            opener = p;
    }
    known.Unseen = AllCards & ~down & ~HeldCards(hand);
    if (state.StartCard == NoStartCard || opener == 0)
        return known;

    Indexed<int, 1, 4> nextOfSuit;
    for (int suit = 1; suit <= 4; ++suit)
        nextOfSuit[suit] = 8 * (suit - 1) + RankOf(state.StartCard);
    Indexed<int, 1, 4> pileOfSuit{};
    for (int k = 1; k <= 4; ++k)
        if (state.Piles[k].First >= 1 && state.Piles[k].First <= CardCount)
            pileOfSuit[SuitOf(state.Piles[k].First)] = k;
    PileRecords piles{};
    bool pilesKnown = true;  // the pile records hold every suit put down
    PerPlayer<int> played{};  // cards of each seat replayed so far
    int replayed = 0;
    int turn = opener;
    // A whole round without a card cannot happen, so the replay ends within 4 turns a card.
    for (int step = 0; step < 4 * (cardsDown + 2); ++step) {
        if (turn == seat && replayed == cardsDown) {
            if (!pilesKnown)
                known.Choices.clear();
            return known;
        }
        const int next = played[turn] < 8 ? state.PlayedCards[turn][played[turn] + 1] : 0;
        const std::uint64_t wanted = Wanted(nextOfSuit);
        if (next >= 1 && next <= CardCount && (wanted & Bit(next)) != 0) {
            const int pile = pileOfSuit[SuitOf(next)];
            pilesKnown = pilesKnown && pile != 0;
            if (pilesKnown) {
                if (turn != seat && replayed > 0) {
                    SeenChoice choice{turn, next, piles, 0};
                    for (int later = played[turn] + 1; later <= 8; ++later)
                        choice.PutDownSince |= Bit(state.PlayedCards[turn][later]) & AllCards;
                    known.Choices.push_back(choice);
                }
                PileRecord& record = piles[pile];
                if (record.First == 0)
                    record.First = next;
                ++record.Count;
                record.Next = Inci(next);
            }
            ++played[turn];
            ++replayed;
            nextOfSuit[SuitOf(next)] = Inci(next);
        } else {
            known.CannotHold[turn] |= wanted;
        }
        turn = turn % 4 + 1;
    }
    known.CannotHold = {};  // the history does not add up: trust only what is in sight
    known.Choices.clear();
    return known;
}

} // namespace kebda
