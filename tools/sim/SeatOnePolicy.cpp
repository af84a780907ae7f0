/*
 * Plays seat 1 by a fixed rule at the table. AuctionChoice settles the auction by comparing
 * OwnStartValue with the asked or offered price. Otherwise the hint's slot is dropped on a pile,
 * or seat 1 passes. Each step goes through the window's own click, pass and drop calls.
 */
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
        // Each refusing pile sets its own bit; for example, pile 1 refusing and pile 2 taking the
        // card gives refused 2 and pile 2.
        move.refused |= 1u << pile;
    }
    return move;
}

} // namespace

// Integer halving, so a MinTotal of 10 gives a value of 7.
int OwnStartValue(const GameState& state) { return (24 - state.StartChoice[1].MinTotal) / 2; }

std::optional<Move::Kind> AuctionChoice(const GameState& state)
{
    const int ownValue = OwnStartValue(state);
    if (state.Turn == 0) {
        const int asked = state.StartPrice[1];
        // An asked price of 0 is no offer, so seat 1 declines it whatever its own value.
        return asked > 0 && ownValue >= asked ? Move::Kind::Buy : Move::Kind::Decline;
    }
    const bool holdsStart = state.Turn == 1 && state.StartCard == NoStartCard && state.Starter == 1;
    // Example: with an own value of 7, a buyer offering 8 gets the start, while an offer of 7
    // makes seat 1 keep it.
    if (holdsStart && state.Buyer > 0 && state.StartPrice[state.Buyer] > ownValue)
        return Move::Kind::Sell;
    return std::nullopt;
}

Move PlaySeatOne(GameState& state, Board& board, TableView& view)
{
    if (const std::optional<Move::Kind> answer = AuctionChoice(state)) {
        if (*answer == Move::Kind::Buy)
            SL1Click(state, board);
        else
            PassOnclick(state, board, view);
        return {*answer};
    }
    const int slot = SeatOneAdvice(state, board, view);
    // Slot 0 from the hint means there is no card to play, so seat 1 passes.
    if (slot == 0) {
        PassOnclick(state, board, view);
        return {Move::Kind::Pass};
    }
    return DropCard(state, board, view, slot);
}

} // namespace kebda::sim
