/*
 * Replays a kept deal step by step on a live table. StepAllowed checks a step against the timer,
 * buttons, arrows and hand the table currently shows. PlayStep calls the same handler a tick or a
 * click would. ReplayKeptDeal reseeds, deals with NewGame and plays the steps in order, stopping
 * at the first one the table does not allow. GameChanged compares two snapshots with the pointer,
 * drag and hint fields blanked, so only differences a replay brings back count as a change.
 */
#include "game/KeptDealReplay.h"

#include "game/Auction.h"
#include "game/Cards.h"
#include "game/NewDeal.h"
#include "game/Piles.h"
#include "game/TurnEngine.h"

namespace kebda {

namespace {

bool Usable(const ButtonModel& button)
{
    // A button counts only when it is both shown and enabled.
    return button.Visible && button.Enabled;
}

// The state with what no kept step brings back set to one value: the pointer, the hint hand,
// and whose reasoning the memo shows (the hint and the ticks set that, and only the memo reads
// it).
void LeaveOutPointer(GameState& state, Board& board)
{
    state.DebugPlayer = 0;
    state.DragIdle = state.InDragOver = false;
    state.PointerX = state.PointerY = state.DragOffsetX = state.DragOffsetY = 0;
    state.DragLastX = state.DragLastY = state.DragSlot = 0;
    state.TargetPile = 0;  // read only by the drop that sets it
    board.HintHandVisible = false;
}

} // namespace

bool StepAllowed(const GameState& state, const Board& board, const KeptStep& step)
{
    switch (step.What) {
    case KeptStep::Kind::Tick: return board.TimerEnabled;
    case KeptStep::Kind::Pass:
        // A pass is allowed when the PASS button is usable or any computer seat's arrow shows.
        return Usable(board.Pass) || board.ArrowVisible[2] || board.ArrowVisible[3] || board.ArrowVisible[4];
    case KeptStep::Kind::Buy: return Usable(board.Offer[1]);
    case KeptStep::Kind::Sell: return step.a >= 2 && step.a <= 4 && Usable(board.Offer[step.a]);
    case KeptStep::Kind::Drop:
        // A drop needs seat 1 on turn and slot b still holding a card. Whether pile a takes the
        // card is left to PutDown.
        return state.Turn == 1 && step.a >= 1 && step.a <= 4 && step.b >= 1 && step.b <= 8 &&
               state.Hands[1][step.b] != 0;
    }
    // Reached only by a Kind value outside the five enumerators.
    return false;
}

void PlayStep(GameState& state, Board& board, TableView& view, const KeptStep& step)
{
    switch (step.What) {
    case KeptStep::Kind::Tick: GoTimerOn(state, board, view); break;
    case KeptStep::Kind::Pass: PassOnclick(state, board, view); break;
    case KeptStep::Kind::Buy: SL1Click(state, board); break;
    case KeptStep::Kind::Sell: Sell(state, board, step.a); break;
    case KeptStep::Kind::Drop: PutDown(state, board, view, step.a, step.b); break;
    }
}

bool PlayKeptStep(GameState& state, Board& board, TableView& view, const KeptStep& step)
{
    if (!StepAllowed(state, board, step))
        return false;
    PlayStep(state, board, view, step);
    return true;
}

bool GameChanged(const GameState& before, const Board& boardBefore, const GameState& after, const Board& boardAfter)
{
    // The snapshots are compared as copies, so the caller's states keep their pointer and hint
    // fields.
    GameState a = before;
    GameState b = after;
    Board boardA = boardBefore;
    Board boardB = boardAfter;
    LeaveOutPointer(a, boardA);
    LeaveOutPointer(b, boardB);
    return !(a == b && boardA == boardB);
}

bool ReplayKeptDeal(GameState& state, Board& board, TableView& view, const KeptDeal& deal)
{
    // Starter is set before NewGame so the deal passes the start on from the same seat as when it
    // was kept. The same seed then brings back the same shuffle.
    state.Starter = deal.StarterBefore;
    CardRandom random(deal.Seed);
    NewGame(state, board, view, random);
    for (const KeptStep& step : deal.Steps)
        if (!PlayKeptStep(state, board, view, step))
            return false;
    return true;
}

} // namespace kebda
