/*
 * Replays one deal from its history record and keeps the table at each move, for a reviewer to
 * step through. The constructor checks the record, parses it and makes the computer players,
 * stopping with a ReviewProblem at the first failure. Only then does Play run: it rebuilds the
 * starting scores with ScoresBefore, deals afresh from the record's seed, and feeds each kept step
 * through a headless game. MoveOf compares the state before and after each step to name the move,
 * and a step it names nothing for is folded into the point before it. UpTo then cuts the record at
 * a point's step count.
 */
#include "review/ReviewedDeal.h"

#include "game/DealRecord.h"
#include "game/HeadlessView.h"
#include "game/KeptDealReplay.h"
#include "game/NewDeal.h"
#include "game/ScoreSum.h"
#include "view/TableNarration.h"
#include "view/TablePlaces.h"

namespace review {

namespace {

// Adds up the Count of every pile record in the state; MoveOf treats a total of 1 as the deal's
// very first card.
int CardsDown(const kebda::GameState& state)
{
    int down = 0;
    for (const kebda::PileRecord& pile : state.Piles)
        down += pile.Count;
    return down;
}

} // namespace

// Undoes the deal on the scores the history kept after it. An abandoned deal's scores come back
// unchanged. Otherwise, for seats 1 to 4, each seat's gain is taken off through AddToScore, and a
// further 100 when ToppedUp is set: a seat kept at 340 with a gain of 40 and a top-up is passed to
// AddToScore(340, -140).
kebda::PerPlayer<int> ScoresBefore(const kebda::DealFacts& deal)
{
    kebda::PerPlayer<int> scores = deal.Scores;
    if (deal.Abandoned)
        return scores;
    for (int seat = 1; seat <= 4; ++seat)
        scores[seat] = kebda::AddToScore(scores[seat], -deal.Gains[seat] - (deal.ToppedUp ? 100 : 0));
    return scores;
}

// Checks in a fixed order and returns the first match: a settled end, an auction that changed to
// Sold or Bought, the turn leaving 0 as a decline, the first pile whose count changed, and a turn
// counted without a card. A step that ends the deal is therefore always named by its result,
// whatever else it changed.
QString MoveOf(const kebda::GameState& before, const kebda::GameState& after, const kebda::Board& boardAfter,
               const kebda::KeptStep& step, const std::optional<kebda::DealFacts>& ended)
{
    if (ended && !ended->Abandoned)
        return view::ResultText(*ended, after.CardsLeft);
    if (after.Deal.Auction != before.Deal.Auction) {
        if (after.Deal.Auction == kebda::AuctionOutcome::Sold)
            return view::SaleText(after.Deal.OtherSeat, after.Deal.Price);
        if (after.Deal.Auction == kebda::AuctionOutcome::Bought)
            return view::PurchaseText(after.Deal.Price);
    }
    if (before.Turn == 0 && after.Turn != 0)
        return view::DeclineText();
    for (int pile = 1; pile <= 4; ++pile) {
        if (after.Piles[pile].Count == before.Piles[pile].Count)
            continue;
        // The seat that played is the first of seats 1 to 3 whose CardsLeft changed; when none of
        // those changed, seat 4 is taken without being checked.
        int seat = 1;
        while (seat < 4 && after.CardsLeft[seat] == before.CardsLeft[seat])
            ++seat;
        // A pile whose count is now 1 was just opened, so its number goes to MoveText; any other
        // pile passes 0.
        const bool opened = after.Piles[pile].Count == 1;
        return view::MoveText(seat, boardAfter.PileCard[pile], opened ? pile : 0, CardsDown(after) == 1);
    }
    // A turn taken without a card: a computer's tick, or seat 1's pass that the rules let go.
    if (after.Deal.Moves != before.Deal.Moves) {
        const bool computer = step.What == kebda::KeptStep::Kind::Tick;
        return view::PassText(computer ? before.Turn : 1);
    }
    // An empty text tells Play to fold this step into the point before it.
    return QString();
}

// Each failure sets problem_ and returns before Play, so points_ stays empty whenever Problem() is
// not None.
ReviewedDeal::ReviewedDeal(const kebda::HistoryRow& row, const PlayerMaker& makePlayers) : row_(row)
{
    if (row.Record.empty()) {
        problem_ = ReviewProblem::NoRecord;
        return;
    }
    const std::optional<kebda::KeptDeal> deal = kebda::ParseDealRecord(row.Record);
    if (!deal) {
        problem_ = ReviewProblem::Unreadable;
        return;
    }
    deal_ = *deal;
    players_ = makePlayers(deal_.Level);
    if (!players_) {
        problem_ = ReviewProblem::UnknownLevel;
        return;
    }
    Play();
}

// The copy keeps the whole record except the steps past the point's Steps count, so point 0 keeps
// no steps. at() throws std::out_of_range for a point outside points_.
kebda::KeptDeal ReviewedDeal::UpTo(int point) const
{
    kebda::KeptDeal deal = deal_;
    deal.Steps.resize(std::size_t(points_.at(std::size_t(point)).Steps));
    return deal;
}

// Every seat's player is the single players_ object, so this runs only after the constructor has
// checked that it exists. The first point carries Steps 0 and the table just after dealing; each
// later step is played on state, and a copy of the state is kept beforehand for MoveOf.
void ReviewedDeal::Play()
{
    kebda::GameState state;
    kebda::Board board;
    // The replay needs the piles' places: a doubled finish puts the logo beside the first.
    state.PilePos = view::PilePlaces;
    state.Players.fill(players_.get());
    // Both the saved and the live scores start from the history's scores with this deal taken off.
    state.SavedScores = state.Scores = ScoresBefore(row_.Deal);
    state.Starter = deal_.StarterBefore;
    kebda::HeadlessView headless;
    std::optional<kebda::DealFacts> ended;
    // The headless view reports only a deal's end to this code. Because ended is reset before each
    // step, it holds only what that step ended.
    headless.OnDealEnded = [&ended](const kebda::DealFacts& facts) { ended = facts; };
    kebda::CardRandom random(deal_.Seed);
    kebda::NewGame(state, board, headless, random);
    // The dealt table: Steps 0, with the auction's text as its move.
    points_.push_back({0, view::AuctionText(state, false), state, board});

    for (std::size_t i = 0; i < deal_.Steps.size(); ++i) {
        const kebda::KeptStep& step = deal_.Steps[i];
        const kebda::GameState before = state;
        ended.reset();
        // A step the rules refuse drops every point, so a half-replayed deal is never offered.
        if (!kebda::PlayKeptStep(state, board, headless, step)) {
            problem_ = ReviewProblem::NotPlayable;
            points_.clear();
            return;
        }
        // settled_ keeps the last end that was not abandoned.
        if (ended && !ended->Abandoned)
            settled_ = ended;
        const QString move = MoveOf(before, state, board, step, ended);
        if (!move.isEmpty())
            points_.push_back({0, move, {}, {}});
        // A step that is no move of its own shows with the move before it.
        ReviewPoint& shown = points_.back();
        // The last point takes this step's count and table whether or not it was just added. For
        // example, step index 6 sets Steps to 7, so UpTo on that point keeps steps 0 to 6.
        shown.Steps = static_cast<int>(i) + 1;
        shown.State = state;
        shown.Board = board;
    }
}

} // namespace review
