/*
 * Makes seat 1 drop a card where the rule model says it does not fit, and reports what the table
 * did with it.
 */
#include "RefusedDrop.h"

#include "RuleModel.h"

#include "game/Piles.h"

#include <array>
#include <utility>

namespace kebda::sim {

std::optional<Move> TryRefusedDrop(GameState& state, Board& board, TableView& view, std::uint64_t random)
{
    std::array<std::pair<int, int>, 8 * 4> drops;  // slot and pile
    std::size_t count = 0;
    for (int slot = 1; slot <= 8; ++slot) {
        const int card = state.Hands[1][slot];
        for (int pile = 1; pile <= 4 && card != 0; ++pile)
            if (!rules::FitsPile(card, board.PileCard[pile], state.StartCard))
                drops[count++] = {slot, pile};
    }
    if (count == 0)
        return std::nullopt;
    const auto [slot, pile] = drops[random % count];
    // A refusal of pile 3 is recorded as refused 8 (bit 3). If the table takes the card, the move
    // names that pile instead, for a watcher to judge.
    if (PutDown(state, board, view, pile, slot))
        return Move{Move::Kind::Place, slot, pile};
    return Move{Move::Kind::Place, slot, 0, 1u << pile};
}

} // namespace kebda::sim
