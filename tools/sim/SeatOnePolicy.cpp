#include "SeatOnePolicy.h"

#include "game/Auction.h"
#include "game/ComputerMove.h"
#include "game/Piles.h"

namespace kebda::sim {

namespace {

// The window's drop fallback: the first pile that takes the card.
Move DropCard(GameState& state, Board& board, TableView& view, int slot)
{
    Move move{Move::Kind::Place, slot};
    for (int pile = 1; pile <= 4; ++pile) {
        if (PutDown(state, board, view, pile, slot)) {
            move.pile = pile;
            break;
        }
        move.refused |= 1u << pile;
    }
    return move;
}

} // namespace

int OwnStartValue(const GameState& state) { return (24 - state.StartChoice[1].MinTotal) / 2; }

Move PlaySeatOne(GameState& state, Board& board, TableView& view)
{
    const int ownValue = OwnStartValue(state);
    if (state.Turn == 0) {
        const int asked = state.StartPrice[1];
        if (asked > 0 && ownValue >= asked) {
            SL1Click(state, board);
            return {Move::Kind::Buy};
        }
        PassOnclick(state, board, view);
        return {Move::Kind::Decline};
    }

    const bool holdsStart = state.StartCard == NoStartCard && state.Starter == 1;
    if (holdsStart && state.Buyer > 0 && state.StartPrice[state.Buyer] > ownValue) {
        PassOnclick(state, board, view);
        return {Move::Kind::Sell};
    }
    const int slot = SeatOneAdvice(state, board, view);
    if (slot == 0) {
        PassOnclick(state, board, view);
        return {Move::Kind::Pass};
    }
    return DropCard(state, board, view, slot);
}

} // namespace kebda::sim
