/*
 * Ends a finished deal. FinishMultiplier decides single or double, PayOut moves points and tops up
 * low scores, and Settle puts the result icons, hints, scores and logo on the Board. Settle copies
 * the paid scores into SavedScores before SavePoint, then reports the deal's facts once through
 * DealEnded.
 */
#include "game/Settlement.h"

#include "game/NumberText.h"
#include "game/ScoreBoard.h"
#include "game/ScoreSum.h"

#include <string>

namespace kebda {

namespace {

// Where the logo stands beside each winner's seat, from the top left of pile image DM.
constexpr PerPlayer<TopLeft> LogoOffset{{64, 110}, {25, 220}, {-10, 110}, {25, 0}};

void SetResultHint(std::string& hint, int player, int multiplier, const PerPlayer<int>& cardsLeft)
{
    // For the human, the number is the cards players 2 to 4 kept, times the multiplier; for a
    // computer seat, it is the human's own cards left, times the multiplier.
    if (player == 1)
        SetNumberText(hint, " Gratulálok, nyertél ", multiplier * (cardsLeft[2] + cardsLeft[3] + cardsLeft[4]),
                      " pontot!");
    else
        SetNumberText(hint, " Sajnálom, vesztettél ", multiplier * cardsLeft[1], " pontot!");
}

} // namespace

int FinishMultiplier(const PerPlayer<int>& cardsLeft, const HandRows& playedCards, const PileRecords& piles)
{
    int multiplier = 1;
    for (int p = 1; p <= 4; ++p) {
        if (cardsLeft[p] != 0)
            continue;
        for (const PileRecord& pile : piles)
            if (playedCards[p][8] == pile.First)
                multiplier = 2;
    }
    return multiplier;
}

bool PayOut(const PerPlayer<int>& cardsLeft, int multiplier, PerPlayer<int>& scores, PerPlayer<int>& gains)
{
    int allLeft = 0;
    for (int left : cardsLeft)
        allLeft += left;
    // Example: cardsLeft {0,3,2,5} with multiplier 1 gives allLeft 10. Player 1 gains 10 and the
    // others pay 3, 2 and 5, so the gains are {+10,-3,-2,-5}; with multiplier 2 each figure
    // doubles.
    for (int p = 1; p <= 4; ++p) {
        if (cardsLeft[p] == 0) {
            scores[p] = AddToScore(scores[p], multiplier * allLeft);
            gains[p] += multiplier * allLeft;
        }
    }
    for (int p = 1; p <= 4; ++p) {
        scores[p] = AddToScore(scores[p], -multiplier * cardsLeft[p]);
        gains[p] -= multiplier * cardsLeft[p];
    }
    // The top-up comes after the gains are recorded, so the gains leave out the 100.
    return TopUpLowScores(scores);
}

bool TopUpLowScores(PerPlayer<int>& scores)
{
    bool anyLow = false;
    // Only a score strictly below 20 counts; 20 itself does not.
    for (int score : scores)
        anyLow = anyLow || score < 20;
    if (anyLow)
        for (int& score : scores)
            score = AddToScore(score, 100);
    return anyLow;
}

void Settle(GameState& state, Board& board, TableView& view)
{
    board.TimerEnabled = false;
    board.Pass.Visible = false;
    board.ArrowVisible.fill(false);

    const int multiplier = FinishMultiplier(state.CardsLeft, state.PlayedCards, state.Piles);
    // With several winners, the logo goes beside the last one in seat order.
    TopLeft logo = board.LogoPos;
    DealFacts& deal = state.Deal;
    for (int p = 1; p <= 4; ++p) {
        if (state.CardsLeft[p] != 0)
            continue;
        if (deal.Winner == 0)
            deal.Winner = p;
        board.Smile[p].Visible = true;
        SetResultHint(board.Smile[p].Hint, p, multiplier, state.CardsLeft);
        logo = {state.PilePos[1].Top + LogoOffset[p].Top, state.PilePos[1].Left + LogoOffset[p].Left};
    }
    deal.ToppedUp = PayOut(state.CardsLeft, multiplier, state.Scores, state.DealGains);
    // SavePoint rewrites the file from SavedScores, so this copy must come first.
    state.SavedScores = state.Scores;
    ShowPoint(board, state.SavedScores, state.DealGains);
    view.SavePoint();
    // A deal already closed, for example one that was abandoned, is not reported again.
    if (deal.Open) {
        deal.Open = false;
        deal.Multiplier = multiplier;
        deal.Gains = state.DealGains;
        deal.Scores = state.SavedScores;
        view.DealEnded(deal);
    }

    if (multiplier == 2) {
        board.LogoPos = logo;
        board.LogoVisible = true;
    }
}

} // namespace kebda
