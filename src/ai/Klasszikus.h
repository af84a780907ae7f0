#pragma once

#include "game/ComputerPlayer.h"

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

} // namespace kebda
