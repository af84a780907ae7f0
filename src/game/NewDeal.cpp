#include "game/NewDeal.h"

#include "game/Auction.h"
#include "game/ComputerMove.h"
#include "game/ScoreBoard.h"

namespace kebda {

void NewGame(GameState& state, Board& board, TableView& view, CardRandom& random)
{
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
    board.TimerEnabled = true;

    state.FirstDeal = false;
    state.HandsRevealed = false;
    board.HintHandVisible = false;
}

} // namespace kebda
