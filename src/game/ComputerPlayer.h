#pragma once

#include "game/GameState.h"
#include "game/LineSink.h"

#include <string>

namespace kebda {

// A card to put down: its hand slot and the pile it goes on; 0 and 0 for none.
struct CardChoice {
    int Slot = 0;
    int Pile = 0;
    bool operator==(const CardChoice&) const = default;
};

// Who decides for a seat. The table asks it for the seat's price of the start at every new
// deal and for the seat's card on its turn; carrying the move out stays with the table.
// For seat 1 it is the advice behind the hint and the pass check.
class ComputerPlayer {
public:
    virtual ~ComputerPlayer() = default;

    // The level's name as the player sees it: "Klasszikus", "Erős".
    virtual std::string Name() const = 0;

    // A new deal, hands dealt and sorted, no card down: sets StartPrice[seat], the price
    // the seat puts on the start, and StartChoice[seat].Slot, the card it would open with.
    virtual void PriceStart(GameState& state, LineSink& memo, int seat) = 0;

    // During play, for the seat whose Turn it is, holding `hand`: a card some pile takes,
    // or none when no card fits (and only then). TrialPiles holds a copy of the piles.
    virtual CardChoice ChooseCard(GameState& state, LineSink& memo, const HandRow& hand) = 0;
};

} // namespace kebda
