#include "game/KeptDealReplay.h"

#include "game/Auction.h"
#include "game/Cards.h"
#include "game/NewDeal.h"
#include "game/Piles.h"
#include "game/TurnEngine.h"

namespace kebda {

void PlayKeptStep(GameState& state, Board& board, TableView& view, const KeptStep& step)
{
    switch (step.What) {
    case KeptStep::Kind::Tick: GoTimerOn(state, board, view); break;
    case KeptStep::Kind::Pass: PassOnclick(state, board, view); break;
    case KeptStep::Kind::Buy: SL1Click(state, board); break;
    case KeptStep::Kind::Sell: Sell(state, board, step.a); break;
    case KeptStep::Kind::Drop: PutDown(state, board, view, step.a, step.b); break;
    }
}

void ReplayKeptDeal(GameState& state, Board& board, TableView& view, const KeptDeal& deal)
{
    state.Starter = deal.StarterBefore;
    CardRandom random(deal.Seed);
    NewGame(state, board, view, random);
    for (const KeptStep& step : deal.Steps)
        PlayKeptStep(state, board, view, step);
}

} // namespace kebda
