#pragma once

#include "game/ComputerPlayer.h"

#include <cstdint>

namespace kebda {

// "Erős", the stronger computer player: determinised Monte Carlo over what its seat can see.
//
// It knows its own hand, the cards on the piles, which seat put down which card in what
// order, how many cards each seat holds, and, from replaying that order round the table,
// which seats passed when: a pass means the seat held no card that any pile then took.
// For a decision it deals the unseen cards to the other seats many times at random,
// consistent with all of that, and likelier the more of the others' card choices so far
// the classic card choice would have made from them: seats that play as the classic
// players give their cards away, and a seat that plays otherwise only costs some guesses.
// It plays each deal to its end once per option, every seat from then on choosing as the
// classic players do, and takes the option with the best mean points for itself, scored
// on the same sampled deals for every option.
// - Its card: every card some pile takes is an option; a pass is only ever forced.
// - The start: every card of the hand is tried as the opening card; the best one is the
//   card it opens with, and the mean points of opening against those of the seat that
//   would open instead set its price: what the start is worth to it to buy, to keep, or,
//   when another computer holds it, whether the human should be kept from buying it.
// The random draws are seeded from its base seed and what the seat sees, so the same
// position always gives the same move, and no hidden card can change it.
class Eros : public ComputerPlayer {
public:
    // Sampled deals per decision, as at the table: a card choice stays within 100 ms even
    // when every sampled deal spends all its guesses at the hidden hands.
    static constexpr int TableMoveSamples = 5000;
    static constexpr int TableStartSamples = 1500;

    explicit Eros(int moveSamples = TableMoveSamples, int startSamples = TableStartSamples, std::uint64_t seed = 0)
        : moveSamples_(moveSamples), startSamples_(startSamples), seed_(seed)
    {
    }

    std::string Name() const override;
    void PriceStart(GameState& state, LineSink& memo, int seat) override;
    CardChoice ChooseCard(GameState& state, LineSink& memo, const HandRow& hand) override;

private:
    int moveSamples_;
    int startSamples_;
    std::uint64_t seed_;
};

} // namespace kebda
