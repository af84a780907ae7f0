#include "game/Cards.h"

#include <chrono>
#include <utility>

namespace kebda {

const Indexed<std::string, 0, 32> CardNames{
    "**",
    "M7", "M8", "M9", "M10", "Malso", "Mfelso", "Mkiraly", "Masz",
    "P7", "P8", "P9", "P10", "Palso", "Pfelso", "Pkiraly", "Pasz",
    "T7", "T8", "T9", "T10", "Talso", "Tfelso", "Tkiraly", "Tasz",
    "Z7", "Z8", "Z9", "Z10", "Zalso", "Zfelso", "Zkiraly", "Zasz",
};

const Indexed<std::string, 1, 32> SuitNames = [] {
    Indexed<std::string, 1, 32> names;
    const char* suits[] = {"Makk", "Piros", "Tök", "Zöld"};
    for (int card = 1; card <= CardCount; ++card)
        names[card] = suits[SuitOf(card) - 1];
    return names;
}();

void SortCard(HandRow& hand)
{
    // A sorting network: the same 19 exchanges for every hand, each done with a mask. The
    // comparisons of a shuffled hand are coin tosses: as jumps (a comparison sort, or a
    // conditional swap, which the compiler makes a jump) they are mispredicted half the time.
    static constexpr std::pair<int, int> Exchanges[] = {
        {1, 3}, {2, 4}, {5, 7}, {6, 8}, {1, 5}, {2, 6}, {3, 7}, {4, 8}, {1, 2}, {3, 4},
        {5, 6}, {7, 8}, {3, 5}, {4, 6}, {2, 5}, {4, 7}, {2, 3}, {4, 5}, {6, 7},
    };
#pragma GCC unroll 19  // straight through: every deal sorts four hands
    for (const auto& [low, high] : Exchanges) {
        const int a = hand[low];
        const int b = hand[high];
        const int swap = (a ^ b) & -static_cast<int>(a > b);  // a ^ b when out of order, else 0
        hand[low] = a ^ swap;
        hand[high] = b ^ swap;
    }
}

std::uint64_t ClockSeed()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto midnight = floor<days>(now);
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(now - midnight).count());
}

void ShuffleAndDeal(GameState& state, CardRandom& random)
{
    for (int k = 1; k <= CardCount; ++k)
        state.Deck[k] = k;
    for (int i = 1; i <= 31; ++i) {
        const int j = i + random.Below(33 - i);
        std::swap(state.Deck[i], state.Deck[j]);
    }
    for (int p = 1; p <= 4; ++p) {
        for (int k = 1; k <= 8; ++k) {
            state.Hands[p][k] = state.Deck[8 * (p - 1) + k];
            state.PlayedCards[p][k] = 0;
        }
    }
    for (int p = 1; p <= 4; ++p)
        SortCard(state.Hands[p]);
    state.DealtHands = state.Hands;
}

} // namespace kebda
