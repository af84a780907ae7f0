#include "game/TurnEngine.h"

#include "game/Auction.h"
#include "game/ComputerMove.h"
#include "game/ScoreBoard.h"
#include "game/Settlement.h"

namespace kebda {

namespace {

// Asked twice every tick: four comparisons, no loop.
bool AnyHandEmpty(const GameState& state)
{
    const PerPlayer<int>& left = state.CardsLeft;
    return left[1] == 0 || left[2] == 0 || left[3] == 0 || left[4] == 0;
}

} // namespace

void GoTimerOn(GameState& state, Board& board, TableView& view)
{
    // The settlement stops the timer: a tick after it would pay the deal again.
    if (state.GameOver && !board.TimerEnabled)
        return;
    // The caption carries the human's sale offer, which lapses once the human is not to move.
    if (!board.Pass.Caption.empty() && state.Turn != 1)
        ClearPassOffer(board);

    state.GameOver = AnyHandEmpty(state);
    if (state.GameOver) {
        Settle(state, board, view);
        return;
    }
    // A tick that comes while a card is flying must not start another move.
    if (state.Flying)
        return;

    state.DebugPlayer = state.Turn;
    if (state.Turn >= 2 && state.Turn <= 4) {
        // A card put down or a silent pass: either way the computer has taken its turn.
        ComputerMove(state, board, view, state.Hands[state.Turn], state.CardsLeft[state.Turn],
                     *state.Players[state.Turn]);
        ++state.Deal.Moves;
    }
    state.GameOver = AnyHandEmpty(state);
    if (state.GameOver || state.Turn == 0 || state.Turn == 1)
        return;

    ++state.Turn;
    if (state.Turn > 100)
        state.Turn -= 100;
    if (state.Turn > 4) {
        state.Turn = 1;
        board.Pass.Enabled = true;
    }
    ShowArrow(state, board, state.Turn);
}

} // namespace kebda
