/*
 * Plays whole deals without a window. The constructor seats the players and carries in the scores.
 * PlayDeal shuffles a new deal, then loops: seat 1 acts whenever the table waits for it, and
 * otherwise the timer ticks. Each step is counted into a DealRecord and shown to an optional
 * watcher, which may stop the deal. When records are kept, each step that changed the game is
 * gathered into a replay, and NoteFacts fills in the table's own deal facts on every way out.
 */
#include "DealPlayer.h"

#include "SeatOneAnalysis.h"
#include "SeatOnePolicy.h"

#include <algorithm>
#include <optional>

#include "game/Cards.h"
#include "game/DealRecord.h"
#include "game/KeptDealReplay.h"
#include "game/NewDeal.h"
#include "game/TurnEngine.h"
#include "history/HistoryRow.h"

namespace kebda::sim {

namespace {

// Runs after the move is played. A Place counts as a card only when some pile took it (pile not
// 0), and a Pass counts only when the turn has left seat 1.
void NoteSeatOne(const Move& move, const GameState& state, DealRecord& record)
{
    if (move.kind == Move::Kind::Place && move.pile != 0)
        ++record.cardsPlayed[1];
    else if (move.kind == Move::Kind::Pass && state.Turn != 1)
        ++record.passes[1];
}

// What the table itself gathered of the deal: its auction, its moves and its settlement.
DealRecord& NoteFacts(const GameState& state, DealRecord& record)
{
    const DealFacts& deal = state.Deal;
    record.auction = deal.Auction;
    record.price = deal.Price;
    record.otherSeat = deal.OtherSeat;
    record.moves = deal.Moves;
    record.settled = !deal.Open;
    // Settlement fields are copied only once the deal is closed, so a deal stopped early keeps
    // their defaults. The winners are the seats left with no cards.
    if (record.settled) {
        record.multiplier = deal.Multiplier;
        record.gains = deal.Gains;
        record.toppedUp = deal.ToppedUp;
        for (int p = 1; p <= 4; ++p)
            record.won[p] = state.CardsLeft[p] == 0;
    }
    return record;
}

// The window's step for what seat 1 did, or for a tick; a card the piles refused changed
// nothing and is never asked for.
KeptStep StepOf(const Move& move)
{
    switch (move.kind) {
    case Move::Kind::Tick: return {KeptStep::Kind::Tick};
    case Move::Kind::Buy: return {KeptStep::Kind::Buy};
    case Move::Kind::Sell:
        // A Sell without a buyer is PASS to the best bidder, so it replays as a pass step, like
        // Decline and Pass below.
        if (move.buyer != 0)
            return {KeptStep::Kind::Sell, move.buyer};
        return {KeptStep::Kind::Pass};
    case Move::Kind::Place: return {KeptStep::Kind::Drop, move.pile, move.slot};
    case Move::Kind::Decline:
    case Move::Kind::Pass: break;
    }
    return {KeptStep::Kind::Pass};
}

} // namespace

DealPlayer::DealPlayer(const PerPlayer<int>& scores, const PerPlayer<SeatLevel>& levels, int startSamples,
                       int cardSamples, std::uint64_t seed, int worlds)
    : eros_(cardSamples, startSamples, seed), byAnalysis_(levels[1] == SeatLevel::Analysis),
      classicComputers_(levels[2] == SeatLevel::Klasszikus && levels[3] == SeatLevel::Klasszikus &&
                        levels[4] == SeatLevel::Klasszikus),
      budget_{worlds, seed}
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
    KeptDeal kept{{}, {}, seed, state_.Starter, ClassicLevel, {}};
    CardRandom random(seed);
    NewGame(state_, board_, view_, random);

    DealRecord record;
    record.number = number;
    record.seed = seed;
    record.starter = state_.Starter;
    if (watcher && !watcher->DealStarted(state_, board_))
        return NoteFacts(state_, record);

    tries_.NewDeal(seed);
    for (int count = 0; count < StepLimit && board_.TimerEnabled; ++count) {
        Move move;
        std::optional<std::pair<GameState, Board>> before;
        // A copy of the table before the step, taken only when replays are kept, to tell
        // afterwards whether the step changed anything.
        if (keepRecords_)
            before.emplace(state_, board_);
        const std::optional<Move> tried = tryOtherSteps_ ? tries_.Before(state_, board_, view_) : std::nullopt;
        if (tried || WaitsForSeatOne(state_)) {
            // A try from SeatOneTries takes precedence over seat 1's own choice; either way, move
            // is what seat 1 did.
            move = tried         ? *tried
                   : byAnalysis_ ? PlaySeatOneByAnalysis(state_, board_, view_, classicComputers_, budget_)
                                 : PlaySeatOne(state_, board_, view_);
            NoteSeatOne(move, state_, record);
        } else {
            const int mover = state_.Turn;
            const bool computer = mover >= 2 && mover <= 4;
            // Here move stays a default Tick; the mover's card count is read before the tick to
            // see whether it put a card down.
            const int leftBefore = computer ? state_.CardsLeft[mover] : 0;
            GoTimerOn(state_, board_, view_);
            // The computer moved if it put a card down or handed the turn on; the tick that
            // settles the deal does neither.
            if (computer && state_.CardsLeft[mover] < leftBefore)
                ++record.cardsPlayed[mover];
            else if (computer && state_.Turn != mover)
                ++record.passes[mover];
        }
        if (before && GameChanged(before->first, before->second, state_, board_))
            kept.Steps.push_back(StepOf(move));
        if (watcher && !watcher->AfterMove(move, state_, board_))
            return NoteFacts(state_, record);
    }
    if (keepRecords_)
        record.replay = FormatDealRecord(kept);
    return NoteFacts(state_, record);
}

} // namespace kebda::sim
