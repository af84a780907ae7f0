#pragma once

#include "Move.h"

#include "game/Board.h"
#include "game/GameState.h"

namespace kebda::sim {

// Looks at the table as a deal is played; returning false stops the deal.
class MoveWatcher {
public:
    virtual ~MoveWatcher() = default;
    // Right after NewGame.
    virtual bool DealStarted(const GameState& state, const Board& board) = 0;
    // After every tick and every action of seat 1.
    virtual bool AfterMove(const Move& move, const GameState& state, const Board& board) = 0;
};

} // namespace kebda::sim
