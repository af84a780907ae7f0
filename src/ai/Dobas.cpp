#include "ai/Dobas.h"

#include "ai/Stratego.h"
#include "game/Auction.h"
#include "game/Cards.h"
#include "game/Piles.h"
#include "game/ScoreBoard.h"

#include <cstdint>

namespace kebda {

namespace {

// An empty pile could be opened by any card of the start rank; give each empty pile the
// highest such card not already opening a pile, so the card choice can score it.
void GiveStartCards(PileRecords& piles, int startCard)
{
    std::uint64_t firsts = 0;  // one bit per card that opens a pile
    for (const PileRecord& pile : piles)
        firsts |= std::uint64_t{1} << pile.First;
    for (PileRecord& pile : piles) {
        if (pile.First != 0)
            continue;
        for (int offset = -24; offset <= 24; offset += 8) {
            const int card = startCard + offset;
            if (card >= 1 && card <= CardCount && (firsts >> card & 1) == 0)
                pile.First = card;
        }
        firsts |= std::uint64_t{1} << pile.First;
        pile.Next = pile.First;
    }
}

// Where the card leaves the fan: the closed view draws played cards in order of play,
// the open view draws every slot in its place.
TopLeft FlightOrigin(const GameState& state, int slot, int cardsLeft)
{
    const FanLayout& fan = HandLayout[state.Turn];
    const int position = state.OpenCards ? slot - 1 : 8 - cardsLeft;
    TopLeft origin{fan.Top, fan.Left};
    if (state.Turn == 3)
        origin.Left += position * fan.Step;
    else
        origin.Top += position * fan.Step;
    return origin;
}

} // namespace

void Dobas(GameState& state, Board& board, TableView& view, HandRow& hand, int& cardsLeft)
{
    state.TrialPiles = state.Piles;
    ShowArrow(state, board, state.Turn);

    state.ProbeCard = 0;  // a move wants no probe
    state.ProbeScore = 0;
    state.ProbeHeld = 0;

    int slot = 0;
    int pile = 0;
    if (state.StartCard == NoStartCard) {
        // The opener plays the auction's choice on the pile of its own suit.
        slot = state.StartChoice[state.Turn].Slot;
        pile = SuitOf(hand[slot]);
        HideOffers(board);
    } else {
        GiveStartCards(state.TrialPiles, state.StartCard);
        int total = 0;
        STRATEGO(state, view.Memo(), hand, slot, pile, total);
    }

    state.LastMove = slot;
    if (slot == 0 || state.Turn == 1)
        return;

    const int card = hand[slot];
    state.PlayedCards[state.Turn][9 - cardsLeft] = card;
    const TopLeft origin = FlightOrigin(state, slot, cardsLeft);
    const TopLeft target = state.PilePos[pile];
    view.FlyCard(origin.Top, origin.Left, target.Top, target.Left, card, hand);
    PCDown(state, board, pile, card);
    state.DealtHands[state.Turn][slot] = card + ShadedMark;
    hand[slot] = 0;
    --cardsLeft;
}

} // namespace kebda
