#include "DealPlayer.h"

#include "SeatOnePolicy.h"

#include <algorithm>

#include "game/Cards.h"
#include "game/NewDeal.h"
#include "game/Settlement.h"
#include "game/TurnEngine.h"

namespace kebda::sim {

namespace {

bool WaitsForSeatOne(const GameState& state) { return !state.GameOver && (state.Turn == 0 || state.Turn == 1); }

// The auction as it stands when the deal opens; only a purchase or a sale changes it.
void NoteOpeningAuction(const GameState& state, DealRecord& record)
{
    if (state.Starter == 1) {
        record.auction = AuctionOutcome::Kept;
        record.price = state.Buyer > 0 ? state.StartPrice[state.Buyer] : 0;
        record.otherSeat = state.Buyer;
    } else {
        record.auction = AuctionOutcome::Declined;
        record.price = state.StartPrice[1];
        record.otherSeat = state.Starter;
    }
}

void NoteSeatOne(const Move& move, const GameState& state, DealRecord& record)
{
    switch (move.kind) {
    case Move::Kind::Buy:
        record.auction = AuctionOutcome::Bought;
        record.price = -state.DealGains[1];
        break;
    case Move::Kind::Sell:
        record.auction = AuctionOutcome::Sold;
        record.price = state.DealGains[1];
        break;
    case Move::Kind::Place:
        if (move.pile != 0) {
            ++record.cardsPlayed[1];
            ++record.moves;
        }
        break;
    case Move::Kind::Pass:
        if (state.Turn != 1) {
            ++record.passes[1];
            ++record.moves;
        }
        break;
    default:
        break;
    }
}

void NoteSettlement(const GameState& state, const PerPlayer<int>& savedBefore, DealRecord& record)
{
    record.settled = true;
    record.multiplier = FinishMultiplier(state.CardsLeft, state.PlayedCards, state.Piles);
    record.gains = state.DealGains;
    for (int p = 1; p <= 4; ++p)
        record.won[p] = state.CardsLeft[p] == 0;
    // The only change of the scores that the deal gains leave out.
    record.toppedUp = state.SavedScores[1] != savedBefore[1] + state.DealGains[1];
}

} // namespace

DealPlayer::DealPlayer(const PerPlayer<int>& scores, const PerPlayer<SeatLevel>& levels, int samples,
                       std::uint64_t seed)
    : eros_(std::max(1, samples / CardShare), samples, seed)
{
    // As after start-up with a score file holding these scores.
    state_.SavedScores = scores;
    state_.Scores = scores;
    state_.DragIdle = true;
    for (int p = 1; p <= 4; ++p)
        state_.Players[p] = levels[p] == SeatLevel::Eros ? static_cast<ComputerPlayer*>(&eros_) : &classic_;
}

void DealPlayer::SetNextStarter(int starter) { state_.Starter = starter - 1; }

DealRecord DealPlayer::PlayDeal(long long number, std::uint64_t seed, MoveWatcher* watcher)
{
    const PerPlayer<int> savedBefore = state_.SavedScores;
    CardRandom random(seed);
    NewGame(state_, board_, view_, random);

    DealRecord record;
    record.number = number;
    record.seed = seed;
    record.starter = state_.Starter;
    NoteOpeningAuction(state_, record);
    if (watcher && !watcher->DealStarted(state_, board_))
        return record;

    for (int count = 0; count < StepLimit && board_.TimerEnabled; ++count) {
        Move move;
        if (WaitsForSeatOne(state_)) {
            move = PlaySeatOne(state_, board_, view_);
            NoteSeatOne(move, state_, record);
        } else {
            const int mover = state_.Turn;
            const bool computer = mover >= 2 && mover <= 4;
            const int leftBefore = computer ? state_.CardsLeft[mover] : 0;
            GoTimerOn(state_, board_, view_);
            // The computer moved if it put a card down or handed the turn on; the tick that
            // settles the deal does neither.
            if (computer && state_.CardsLeft[mover] < leftBefore) {
                ++record.moves;
                ++record.cardsPlayed[mover];
            } else if (computer && state_.Turn != mover) {
                ++record.moves;
                ++record.passes[mover];
            }
            if (!board_.TimerEnabled)
                NoteSettlement(state_, savedBefore, record);
        }
        if (watcher && !watcher->AfterMove(move, state_, board_))
            return record;
    }
    return record;
}

} // namespace kebda::sim
