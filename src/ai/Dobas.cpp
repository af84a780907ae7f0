/*
 * Makes one move through ComputerMove, always with a fresh Klasszikus choosing the cards.
 */
#include "ai/Dobas.h"

#include "ai/Klasszikus.h"
#include "game/ComputerMove.h"

namespace kebda {

void Dobas(GameState& state, Board& board, TableView& view, HandRow& hand, int& cardsLeft)
{
    Klasszikus classic;
    ComputerMove(state, board, view, hand, cardsLeft, classic);
}

} // namespace kebda
