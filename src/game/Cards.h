#pragma once

#include "game/GameState.h"
#include "game/LazyTwister.h"

#include <cstdint>
#include <random>
#include <string>

namespace kebda {

// Card codes: 0 no card; 1..8 Makk 7, 8, 9, 10, Alsó, Felső, Király, Ász; 9..16 Piros;
// 17..24 Tök; 25..32 Zöld. Ascending code order is the order of a sorted hand.
inline constexpr int CardCount = 32;
inline constexpr int CardBack = 0;
inline constexpr int ShadedMark = 32;       // drawn on silver
inline constexpr int HighlightedMark = 64;  // drawn on pale yellow

extern const Indexed<std::string, 0, 32> CardNames;  // "**", "M7" .. "Zasz"
extern const Indexed<std::string, 1, 32> SuitNames;  // "Makk", "Piros", "Tök", "Zöld" per code

constexpr int SuitOf(int card) { return (card - 1) / 8 + 1; }
constexpr int RankOf(int card) { return (card - 1) % 8 + 1; }

// The next card of the same suit in the cycle 7 .. Ász, 7; codes outside 1..32 just add one.
constexpr int Inci(const int& card)
{
    return card >= 1 && card <= CardCount && RankOf(card) == 8 ? card - 7 : card + 1;
}

// Ascending; zeros go first.
void SortCard(HandRow& hand);

// Uniform integers 0..n-1; the game seeds it from the clock at every deal.
class CardRandom {
public:
    explicit CardRandom(std::uint64_t seed) : engine_(seed) {}
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    LazyTwister engine_;
};

// Milliseconds since midnight, the shuffle's seed.
std::uint64_t ClockSeed();

// Fills Deck, Hands, PlayedCards and DealtHands: 31 exchanges, blocks of eight, sorted rows.
void ShuffleAndDeal(GameState& state, CardRandom& random);

} // namespace kebda
