#include "SeatOneTries.h"

#include "AuctionButtons.h"
#include "DealSeed.h"
#include "RefusedDrop.h"
#include "RefusedPass.h"
#include "SeatOnePolicy.h"

#include "game/KeptDealReplay.h"

namespace kebda::sim {

void SeatOneTries::NewDeal(std::uint64_t seed)
{
    seed_ = seed;
    draws_ = 0;
    buyPending_ = false;
}

// Drawn from the deal's seed as deal seeds are from the run's.
std::uint64_t SeatOneTries::Draw() { return DealSeed(seed_, ++draws_); }

std::optional<Move> SeatOneTries::Before(GameState& state, Board& board, TableView& view)
{
    if (buyPending_)
        return BuyAfterLettingBe(state, board, view);
    if (state.StartCard == NoStartCard) {
        if (Draw() % IdlePressShare == 0)
            if (std::optional<Move> pressed = PressIdleAuctionButton(state, board, view, Draw()))
                return pressed;
        return WaitsForSeatOne(state) ? AnswerAnotherWay(state, board, view) : std::nullopt;
    }
    if (!SeatOnePlays(state))
        return std::nullopt;
    if (Draw() % RefusedDropShare == 0)
        if (std::optional<Move> dropped = TryRefusedDrop(state, board, view, Draw()))
            return dropped;
    if (Draw() % RefusedPassShare == 0)
        return TryRefusedPass(state, board, view);
    return std::nullopt;
}

// Half the time, the answer seat 1 is about to give, by another way to the same end.
std::optional<Move> SeatOneTries::AnswerAnotherWay(GameState& state, Board& board, TableView& view)
{
    const std::optional<Move::Kind> answer = AuctionChoice(state);
    if (!answer || Draw() % 2 != 0)
        return std::nullopt;
    if (*answer == Move::Kind::Buy) {
        const Move letBe = AuctionPass(state);
        PlayStep(state, board, view, {KeptStep::Kind::Pass});
        buyPending_ = true;
        return letBe;
    }
    const KeptStep byOffer{KeptStep::Kind::Sell, state.Buyer};
    if (*answer != Move::Kind::Sell || !StepAllowed(state, board, byOffer))
        return std::nullopt;
    PlayStep(state, board, view, byOffer);
    return Move{Move::Kind::Sell, 0, 0, 0, byOffer.a};
}

// In the pause before the computer opens, or at the latest once it is to move.
std::optional<Move> SeatOneTries::BuyAfterLettingBe(GameState& state, Board& board, TableView& view)
{
    const bool pause = state.Turn == PauseTurnOffset + state.Starter;
    if (pause && Draw() % 2 != 0)
        return std::nullopt;
    buyPending_ = false;
    const KeptStep buy{KeptStep::Kind::Buy};
    if (!(pause || state.Turn == state.Starter) || !StepAllowed(state, board, buy))
        return std::nullopt;
    PlayStep(state, board, view, buy);
    return Move{Move::Kind::Buy};
}

} // namespace kebda::sim
