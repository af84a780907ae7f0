#include "game/Piles.h"

#include "game/Auction.h"
#include "game/Cards.h"

namespace kebda {

namespace {

// No card of the deal is down while every pile image's tag is still 0.
bool NoCardDown(const Board& board)
{
    for (int tag : board.PileTag)
        if (tag != 0)
            return false;
    return true;
}

bool SameRank(int card, int startCard)
{
    for (int shift = -24; shift <= 24; shift += 8)
        if (card == startCard + shift)
            return true;
    return false;
}

// The pile record and the pile image's tag both hold the next card and must never differ.
void LayCard(GameState& state, Board& board, int pile, int card)
{
    board.PileCard[pile] = card;
    PileRecord& record = state.Piles[pile];
    if (record.First == 0)
        record.First = card;
    board.PileTag[pile] = Inci(card);
    record.Next = board.PileTag[pile];
    ++record.Count;
}

// A card the human still holds, offered to one of the four piles.
bool IsHandDrop(const GameState& state, int pile, int slot)
{
    return pile >= 1 && pile <= 4 && slot >= 1 && slot <= 8 && state.Hands[1][slot] != 0;
}

} // namespace

bool PileTakes(const GameState& state, const Board& board, int pile, int slot)
{
    if (!IsHandDrop(state, pile, slot))
        return false;
    const int card = board.HandTag[slot];
    const int expected = board.PileTag[pile];
    int startCard = state.StartCard;
    bool legal = false;

    // The deal's first card fixes the start rank, so it fits whichever pile it is offered to.
    if (NoCardDown(board) && card <= CardCount) {
        startCard = card;
        legal = true;
    }
    if (expected == 0 && SameRank(card, startCard))
        legal = true;
    if (card == expected)
        legal = true;
    return legal && state.Turn == 1 && !state.GameOver;
}

bool PutDown(GameState& state, Board& board, TableView& view, int pile, int slot)
{
    // A slot whose card is already down is no hand card: nothing to drop.
    if (!IsHandDrop(state, pile, slot))
        return false;

    const bool legal = PileTakes(state, board, pile, slot);
    state.TargetPile = pile;
    const int card = board.HandTag[slot];
    if (NoCardDown(board) && card <= CardCount) {
        state.StartCard = card;
        HideOffers(board);
    }

    if (legal) {
        board.HandVisible[slot] = false;
        LayCard(state, board, state.TargetPile, card);
        view.Refresh();
        // CardsLeft still counts this card, so the k-th card played lands in slot k.
        state.PlayedCards[1][9 - state.CardsLeft[1]] = state.Hands[1][slot];
        state.Hands[1][slot] = 0;
        --state.CardsLeft[1];
        ++state.Deal.Moves;
        state.Turn = PauseTurnOffset + 2;  // player 2 follows after a pause
        board.Pass.Enabled = true;
    } else {
        board.HandVisible[slot] = true;
        view.Refresh();
    }
    view.CardDropped(pile, slot);
    return legal;
}

void PCDown(GameState& state, Board& board, int pile, int card)
{
    if (NoCardDown(board))
        state.StartCard = card;
    LayCard(state, board, pile, card);
}

} // namespace kebda
