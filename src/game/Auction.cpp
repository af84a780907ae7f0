#include "game/Auction.h"

#include "game/ComputerMove.h"
#include "game/ScoreBoard.h"
#include "game/ScoreSum.h"

namespace kebda {

namespace {

void MoveStart(GameState& state, Board& board, int seller, int buyer, int price)
{
    state.Scores[buyer] = AddToScore(state.Scores[buyer], -price);
    state.DealGains[buyer] = -price;
    state.Scores[seller] = AddToScore(state.Scores[seller], price);
    state.DealGains[seller] = price;
    ShowPoint(board, state.Scores, state.DealGains);
    HideOffers(board);
}

// The start changes hands at most once, before the first card. Seat 1 buys it while a
// computer holds it (Turn is 1 then only after a purchase); seat 1 sells it while the start
// and the turn are its own (a sale hands the turn on).
bool SeatOneMayBuy(const GameState& state)
{
    return state.StartCard == NoStartCard && state.Starter >= 2 && state.Turn != 1;
}

bool SeatOneMaySell(const GameState& state)
{
    return state.StartCard == NoStartCard && state.Starter == 1 && state.Turn == 1;
}

} // namespace

void HideOffers(Board& board)
{
    for (ButtonModel& offer : board.Offer)
        offer.Visible = false;
}

void ClearPassOffer(Board& board)
{
    board.Pass.Caption.clear();
    board.Pass.Hint = PassHint;
}

void SL1Click(GameState& state, Board& board)
{
    const int price = state.StartPrice[1];
    if (price <= 0 || !SeatOneMayBuy(state))
        return;
    state.Turn = 1;
    MoveStart(state, board, state.Starter, 1, price);
    state.Deal.Auction = AuctionOutcome::Bought;
    state.Deal.Price = price;
    state.Deal.OtherSeat = state.Starter;
    ShowArrow(state, board, 1);
    state.Buyer = 0;  // a later PASS in this deal sells nothing
}

void Sell(GameState& state, Board& board, int player)
{
    board.HintHandVisible = false;
    if (player < 2 || player > 4 || !SeatOneMaySell(state))
        return;
    const int price = state.StartPrice[player];
    if (price <= 0)
        return;
    state.Turn = PauseTurnOffset + player;
    MoveStart(state, board, 1, player, price);
    state.Deal.Auction = AuctionOutcome::Sold;
    state.Deal.Price = price;
    state.Deal.OtherSeat = player;
}

bool PassSells(const GameState& state)
{
    return state.Turn == 1 && state.StartCard == NoStartCard && state.Buyer > 0;
}

void PassOnclick(GameState& state, Board& board, TableView& view)
{
    if (state.Turn == 1) {
        board.HintHandVisible = false;
        if (state.StartCard == NoStartCard) {
            HideOffers(board);
            if (state.Buyer > 0)
                Sell(state, board, state.Buyer);
            ClearPassOffer(board);
        } else {
            if (SeatOneAdvice(state, board, view) != 0) {
                board.Pass.Enabled = false;
            } else {
                state.Turn = PauseTurnOffset + 2;
                ++state.Deal.Moves;
            }
        }
    }
    if (state.Turn == 0) {
        state.Turn = PauseTurnOffset + state.Starter;
        ClearPassOffer(board);
        board.Pass.Enabled = true;
    }
}

} // namespace kebda
