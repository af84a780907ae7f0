/*
 * Makes seat 1 press PASS while, by the rule model, it could still play, so a watcher can see the
 * table's answer.
 */
#include "RefusedPass.h"

#include "RuleModel.h"

#include "game/KeptDealReplay.h"

namespace kebda::sim {

namespace {

bool AnyCardFits(const GameState& state, const Board& board)
{
    for (int card : state.Hands[1])
        for (int pile = 1; pile <= 4 && card != 0; ++pile)
            if (rules::FitsPile(card, board.PileCard[pile], state.StartCard))
                return true;
    return false;
}

} // namespace

std::optional<Move> TryRefusedPass(GameState& state, Board& board, TableView& view)
{
    const KeptStep pass{KeptStep::Kind::Pass};
    // Both conditions are needed: the window must let PASS be pressed, and some card of seat 1's
    // hand must fit a pile.
    if (!StepAllowed(state, board, pass) || !AnyCardFits(state, board))
        return std::nullopt;
    PlayStep(state, board, view, pass);
    return Move{Move::Kind::Pass};
}

} // namespace kebda::sim
