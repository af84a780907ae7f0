#include "game/ComputerMove.h"

#include "game/Auction.h"
#include "game/Cards.h"
#include "game/NumberText.h"
#include "game/Piles.h"
#include "game/ScoreBoard.h"

#include <algorithm>
#include <string>

namespace kebda {

namespace {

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

void SetBuyHint(std::string& hint, int price) { SetNumberText(hint, " Megveszem a kezdést ", price, " pontért!"); }

void SetOffers(GameState& state, Board& board)
{
    for (ButtonModel& offer : board.Offer)
        offer.Caption.clear();
    for (int k = 2; k <= 4; ++k) {
        const int price = state.StartPrice[k];
        if (price > 0) {
            board.Offer[k].Caption = std::to_string(price);
            SetBuyHint(board.Offer[k].Hint, price);
        }
    }

    if (state.Turn == 1) {
        // The human holds the start: the computers bid for it.
        board.Offer[1].Visible = false;
        for (int k = 2; k <= 4; ++k)
            board.Offer[k].Visible = true;
        state.Buyer = 0;
        for (int k = 2; k <= 4; ++k)
            if (state.StartPrice[k] > 0 && (state.Buyer == 0 || state.StartPrice[k] > state.StartPrice[state.Buyer]))
                state.Buyer = k;
        if (state.Buyer != 0) {
            const int price = state.StartPrice[state.Buyer];
            board.Pass.Caption = std::to_string(price);
            SetNumberText(board.Pass.Hint, " Eladom a kezdést ", price, " pontért!");
        }
    } else {
        // A computer holds the start: the human may buy it at the best computer's price.
        board.Pass.Hint = PassHint;
        const int price = std::max({state.StartPrice[state.Starter], state.StartPrice[2], state.StartPrice[3],
                                    state.StartPrice[4]});
        state.StartPrice[1] = price;
        board.Offer[1].Caption = std::to_string(price) + " ";
        board.Offer[1].Visible = true;
        SetBuyHint(board.Offer[1].Hint, price);
    }
}

} // namespace

void ComputerMove(GameState& state, Board& board, TableView& view, HandRow& hand, int& cardsLeft,
                  ComputerPlayer& player)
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
        const CardChoice choice = player.ChooseCard(state, view.Memo(), hand);
        slot = choice.Slot;
        pile = choice.Pile;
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

void PriceTheStart(GameState& state, Board& board, TableView& view, const PerPlayer<ComputerPlayer*>& players)
{
    board.Pass.Enabled = true;
    LineSink& memo = view.Memo();
    memo.Clear();
    for (int p = 1; p <= 4; ++p)
        players[p]->PriceStart(state, memo, p);

    SetOffers(state, board);

    for (int p = 2; p <= 4; ++p) {
        state.DealtHands[p][state.StartChoice[p].Slot] += HighlightedMark;
        if (state.OpenCards)
            view.RepaintTable();
    }
}

int SeatOneAdvice(GameState& state, Board& board, TableView& view)
{
    if (state.StartCard == NoStartCard)
        return state.StartChoice[1].Slot;
    // The computer logic only decides for seat 1; the copies keep the real hand untouched.
    state.DebugPlayer = 1;
    HandRow hand = state.Hands[1];
    int cardsLeft = state.CardsLeft[1];
    ComputerMove(state, board, view, hand, cardsLeft, *state.Players[1]);
    return state.LastMove;
}

} // namespace kebda
