#include "game/NewDeal.h"

#include "game/Auction.h"
#include "game/ComputerMove.h"
#include "game/ScoreBoard.h"

namespace kebda {

namespace {

// The auction as it stands when the deal opens; only a purchase or a sale changes it.
DealFacts OpeningFacts(const GameState& state)
{
    DealFacts deal;
    deal.Open = true;
    deal.Starter = state.Starter;
    if (state.Starter == 1) {
        deal.Auction = AuctionOutcome::Kept;
        deal.Price = state.Buyer > 0 ? state.StartPrice[state.Buyer] : 0;
        deal.OtherSeat = state.Buyer;
    } else {
        deal.Auction = AuctionOutcome::Declined;
        deal.Price = state.StartPrice[1];
        deal.OtherSeat = state.Starter;
    }
    return deal;
}

} // namespace

// A deal replaced before its settlement counts as played; the score file keeps its scores.
void AbandonDeal(GameState& state, TableView& view)
{
    if (!state.Deal.Open)
        return;
    DealFacts& deal = state.Deal;
    deal.Open = false;
    deal.Abandoned = true;
    // Until the first card the start may still change hands, and the abandoned deal drops any
    // payment made for it: its auction came to nothing.
    if (deal.Moves == 0) {
        deal.Auction = AuctionOutcome::Unsettled;
        deal.Price = 0;
        deal.OtherSeat = 0;
    }
    deal.Scores = state.SavedScores;
    view.DealEnded(deal);
}

void NewGame(GameState& state, Board& board, TableView& view, CardRandom& random)
{
    AbandonDeal(state, view);
    if (state.FirstDeal) {
        state.PaintMode = PaintTable;
        view.LoadPicture();
    }
    ShuffleAndDeal(state, random);
    board.PileCard.fill(0);
    board.PileTag.fill(0);
    if (state.FirstDeal)
        ShowPoint(board, state.Scores, state.DealGains);
    board.LogoVisible = false;
    view.RepaintTable();

    board.HandsInRow = true;
    for (int slot = 1; slot <= 8; ++slot)
        board.HandTag[slot] = state.Hands[1][slot];
    board.HandVisible.fill(true);

    state.CardsLeft.fill(8);
    state.StartCard = NoStartCard;
    state.GameOver = false;
    state.DragIdle = true;
    for (IconModel& smile : board.Smile)
        smile.Visible = false;
    board.Pass.Visible = true;

    // Only a settled deal makes scores lasting; an abandoned one drops its auction payment.
    state.Scores = state.SavedScores;
    state.Piles.fill(PileRecord{});
    state.DealGains.fill(0);
    ShowPoint(board, state.Scores, state.DealGains);
    state.TargetPile = 0;

    if (++state.Starter > 4)
        state.Starter = 1;
    ShowArrow(state, board, state.Starter);
    state.Turn = state.Starter == 1 ? 1 : 0;
    ClearPassOffer(board);
    HideOffers(board);
    PriceTheStart(state, board, view, state.Players);
    state.Deal = OpeningFacts(state);
    board.TimerEnabled = true;

    state.FirstDeal = false;
    state.HandsRevealed = false;
    board.HintHandVisible = false;
}

} // namespace kebda
