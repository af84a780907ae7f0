#pragma once

#include "game/Board.h"
#include "game/GameState.h"
#include "game/KeptDeal.h"
#include "game/TableView.h"

namespace kebda {

// Whether the table lets this step happen now, as the window does: a tick while the timer
// runs; a button while it is shown and enabled (PASS, or the arrow of a computer seat); a
// card still held, dropped on a pile while it is the human's turn.
bool StepAllowed(const GameState& state, const Board& board, const KeptStep& step);

// Plays one step through the same calls as the window's timer, buttons and drop, which only
// come when the table allows them.
void PlayStep(GameState& state, Board& board, TableView& view, const KeptStep& step);

// Plays one kept step, read from a file: a step the table does not allow changes nothing and
// gives false.
bool PlayKeptStep(GameState& state, Board& board, TableView& view, const KeptStep& step);

// Whether a step changed the game: what the next steps, the score and the screen depend on.
// The hint hand, the drag's pointer and whose reasoning the memo shows are left out, as no
// kept step brings them back.
bool GameChanged(const GameState& before, const Board& boardBefore, const GameState& after, const Board& boardAfter);

// Deals the kept deal again and plays its steps: the table stands as it stood after the
// last of them. The computer players must be those of the deal's level. False at the first
// step the table does not allow: the deal was not played so, and the table is to be dropped.
bool ReplayKeptDeal(GameState& state, Board& board, TableView& view, const KeptDeal& deal);

} // namespace kebda
