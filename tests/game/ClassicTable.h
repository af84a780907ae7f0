#pragma once

#include "ai/Klasszikus.h"
#include "game/GameState.h"

namespace kebda::test {

// A game state at program start with the classic players in every seat.
inline GameState ClassicTable()
{
    static Klasszikus classic;
    GameState state;
    state.Players.fill(&classic);
    return state;
}

} // namespace kebda::test
