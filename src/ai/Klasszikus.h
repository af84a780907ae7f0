#pragma once

#include "game/ComputerPlayer.h"

#include <cstdint>

namespace kebda {

// The classic computer players: the auction evaluation prices the start, STRATEGO picks
// the card. Deterministic, fixed weights and scan orders.
class Klasszikus : public ComputerPlayer {
public:
    std::string Name() const override { return "Klasszikus"; }
    void PriceStart(GameState& state, LineSink& memo, int seat) override;
    CardChoice ChooseCard(GameState& state, LineSink& memo, const HandRow& hand) override;
};

// An empty pile could be opened by any card of the start rank; gives each empty pile the
// highest such card not already opening a pile, so the card choice can score it.
void GiveStartCards(PileRecords& piles, int startCard);

// The classic card choice during play for a hand given as card bits (bit c for card c):
// gives the empty trial piles their start cards and returns the pile whose next card it
// plays, 0 when it has none.
int ClassicPile(std::uint64_t held, PileRecords& trialPiles, int startCard);

} // namespace kebda
