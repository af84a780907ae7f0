/*
 * Checks a deal step by step against its own account of the rules. DealStarted clears everything
 * and takes a first snapshot, and AfterMove must follow every move in order. AfterMove first
 * replays seat 1's auction answers on the checker's rules::Auction and TurnOrder, then runs a
 * fixed chain of checks that stops at the first fault, then snapshots the state with Remember, so
 * the next step is compared with this one. The checker keeps its own piles, first card, scores,
 * gains and per-seat turn counts, and compares the game's records with them. The first fault is
 * kept in fault_, and the call returns false.
 */
#include "DealChecker.h"

#include "game/Cards.h"

#include <array>
#include <cstdint>

namespace kebda::sim {

namespace {

std::string Name(int card)
{
    const std::string code = std::to_string(card);
    // Names cards 1 to CardCount with their number; anything else, such as 0 for an empty slot, is
    // shown as the bare number.
    return card >= 1 && card <= CardCount ? CardNames[card] + " (" + code + ")" : code;
}

std::string Seat(int p) { return "seat " + std::to_string(p); }
std::string PileName(int k) { return "pile " + std::to_string(k); }

bool Holds(const HandRow& hand, int card)
{
    for (int held : hand)
        if (held == card)
            return true;
    return false;
}

std::string Numbers(const PerPlayer<int>& values)
{
    std::string text;
    for (int p = 1; p <= 4; ++p)
        text += (p > 1 ? ", " : "") + std::to_string(values[p]);
    return text;
}

bool IsSlot(int slot) { return slot >= 1 && slot <= 8; }

// True once any seat's hand is all zeros; the checks treat that as the deal being over.
bool AnyHandEmpty(const HandRows& hands)
{
    for (int p = 1; p <= 4; ++p) {
        bool empty = true;
        for (int card : hands[p])
            empty = empty && card == 0;
        if (empty)
            return true;
    }
    return false;
}

} // namespace

// Must be called at the start of each deal, before any AfterMove; a fault found here is reported
// as step 0.
bool DealChecker::DealStarted(const GameState& state, const Board& board)
{
    fault_.reset();
    stepNumber_ = 0;
    turns_.fill(0);
    table_ = {};
    lastCardOpened_.fill(false);
    // The computers' prices are their own judgement; who may trade at which price is the rules'.
    auction_ = rules::Auction(state.Starter, state.StartPrice);
    order_ = rules::TurnOrder(state.Starter);
    sale_.reset();
    scores_ = state.SavedScores;
    gains_.fill(0);
    Remember(state, board);
    // The checks run in this order and stop at the first one that finds a fault.
    auto what = CheckTable(state, board);
    if (!what)
        what = CheckPoints(state, board);
    if (!what)
        what = CheckTurnNamed(false, state);
    if (what) {
        fault_ = Fault{0, "the deal", *what};
        return false;
    }
    return true;
}

bool DealChecker::AfterMove(const Move& move, const GameState& state, const Board& board)
{
    // Steps are numbered from 1.
    ++stepNumber_;
    const bool tick = move.kind == Move::Kind::Tick;
    // The auction is followed before the checks so that CheckPoints already sees this step's sale.
    FollowAuction(move);
    auto what = CheckDrop(move, state);
    if (!what)
        what = CheckCardDown(move, state);
    if (!what)
        what = CheckPass(move, state);
    if (!what)
        what = CheckTable(state, board);
    if (!what)
        what = CheckPoints(state, board);
    if (!what)
        what = CheckTurn(move, state);
    if (what) {
        // A tick's description names the Turn it found, which is the seat meant to move.
        const std::string stepText = Describe(move) + (tick ? " with Turn " + std::to_string(seen_.turn) : "");
        fault_ = Fault{stepNumber_, stepText, *what};
    }
    // The snapshot is taken even after a fault, so each step is compared with the step just before
    // it.
    Remember(state, board);
    return !what;
}

// Seat 1's buying, selling or declining the start, as the rules would have it go.
void DealChecker::FollowAuction(const Move& move)
{
    std::optional<rules::Sale> sale;
    // A Sell with no buyer is seat 1 passing on its own start, as AuctionPass names it.
    const bool passes = move.kind == Move::Kind::Decline || (move.kind == Move::Kind::Sell && move.buyer == 0);
    if (move.kind == Move::Kind::Buy)
        sale = auction_.SeatOneBuys();
    else if (move.kind == Move::Kind::Sell && move.buyer != 0)
        sale = auction_.SeatOneSellsTo(move.buyer);
    else if (passes)
        sale = auction_.SeatOnePasses();
    // The turn order moves on after a sale, or after a pass that answers a computer's start; the
    // seat that holds the start after the answer is handed on.
    if (sale || (passes && order_.WaitsForSeatOne()))
        order_.Answered(auction_.Holder());
    if (!sale)
        return;
    // A sale moves the checker's own scores and gains, which CheckPoints compares with the game's.
    rules::Pay(*sale, scores_, gains_);
    sale_ = sale;
}

// Every pile that refused seat 1's card must be one the card does not fit, and a drop that
// no pile took changes nothing: no card goes down (CheckCardDown) and the turn stays.
std::optional<std::string> DealChecker::CheckDrop(const Move& move, const GameState& state) const
{
    // Only placements from a real slot count; the card is read from the hand as it was before the
    // move.
    if (move.kind != Move::Kind::Place || !IsSlot(move.slot))
        return std::nullopt;
    const int card = seen_.hands[1][move.slot];
    for (int k = 1; k <= 4; ++k) {
        // refused holds one bit per pile, 1 to 4: for example 0b0110 means piles 1 and 2 turned
        // the card away.
        if (!(move.refused >> k & 1))
            continue;
        const int top = rules::Top(table_.piles[k]);
        if (rules::FitsPile(card, top, table_.firstCard))
            return PileName(k) + " refused " + Name(card) + ", which fits on " +
                   (top != 0 ? "its top card " + Name(top) : "it, empty, with the start card " + Name(table_.firstCard));
    }
    // A pile value of 0 means that no pile took the card.
    if (move.pile == 0 && state.Turn != seen_.turn)
        return "a drop no pile took changed Turn from " + std::to_string(seen_.turn) + " to " + std::to_string(state.Turn);
    return std::nullopt;
}

// Finds the card this move put down, from PlayedCards and from the pile that grew, and
// lays it on the checker's own copy of that pile once it is known to be legal there.
std::optional<std::string> DealChecker::CheckCardDown(const Move& move, const GameState& state)
{
    // Ticks are the computers' moves; every other move is seat 1's.
    const bool bySeatOne = move.kind != Move::Kind::Tick;
    if (table_.firstCard != 0 && state.StartCard != seen_.startCard)
        return "StartCard changed from " + Name(seen_.startCard) + " to " + Name(state.StartCard);

    int seat = 0, card = 0, cardsDown = 0;
    for (int p = 1; p <= 4; ++p) {
        for (int k = 1; k <= 8; ++k) {
            const int before = seen_.played[p][k];
            const int now = state.PlayedCards[p][k];
            // PlayedCards entries may only change from 0 to a card; that change marks a card put
            // down.
            if (before == now)
                continue;
            if (before != 0)
                return "PlayedCards[" + std::to_string(p) + "][" + std::to_string(k) + "] changed from " +
                       Name(before) + " to " + Name(now);
            seat = p;
            card = now;
            ++cardsDown;
        }
    }
    int pile = 0, pilesGrown = 0;
    for (int k = 1; k <= 4; ++k) {
        const int before = seen_.piles[k].Count;
        const int now = state.Piles[k].Count;
        if (before == now)
            continue;
        if (now != before + 1)
            return PileName(k) + " went from " + std::to_string(before) + " to " + std::to_string(now) + " cards";
        pile = k;
        ++pilesGrown;
    }
    // A card recorded as played must match exactly one pile that grew by one card.
    if (cardsDown != pilesGrown)
        return std::to_string(cardsDown) + " cards recorded as played, but " + std::to_string(pilesGrown) +
               " piles grew";
    if (cardsDown > 1)
        return std::to_string(cardsDown) + " cards went down in one move";
    if (bySeatOne && move.pile != Move::AnyPile && pile != move.pile)
        return (pile != 0 ? "a card went on " + PileName(pile) : std::string("no card went down")) + ", but " +
               (move.pile != 0 ? PileName(move.pile) + " took seat 1's card" : "no pile took seat 1's card");
    if (cardsDown == 0)
        return std::nullopt;

    // At a tick the mover must be the seat that Turn named before the tick.
    const int mover = bySeatOne ? 1 : seen_.turn;
    if (seat != mover)
        return Seat(seat) + " put " + Name(card) + " down out of turn (Turn " + std::to_string(seen_.turn) + ")";
    // The card must have been in the hand before the move and must be gone from it now.
    if (!Holds(seen_.hands[seat], card) || Holds(state.Hands[seat], card))
        return Name(card) + " went down but did not leave " + Seat(seat) + "'s hand";

    std::vector<int>& cards = table_.piles[pile];
    // Legality is judged on the checker's copy of the pile, not on the game's records.
    if (!rules::FitsPile(card, rules::Top(cards), table_.firstCard)) {
        if (cards.empty())
            return Name(card) + " opened " + PileName(pile) + ", but the start card is " + Name(table_.firstCard);
        return Name(card) + " went on " + PileName(pile) + ", whose top card is " + Name(cards.back());
    }
    // The deal's first card fixes the start card for every later fit test and tells the auction
    // that the first card is down.
    if (table_.firstCard == 0) {
        if (auto what = CheckOpening(seat, card, pile, state))
            return what;
        table_.firstCard = card;
        auction_.FirstCardDown();
    }
    // Overwritten by each card, so it tells whether the seat's latest card opened an empty pile;
    // CheckSettlement doubles the payout on that.
    lastCardOpened_[seat] = cards.empty();
    cards.push_back(card);
    return std::nullopt;
}

// The deal's first card: put down by whoever holds the start after the auction, and by a
// computer the card its auction evaluation chose, on the pile of that card's suit.
std::optional<std::string> DealChecker::CheckOpening(int seat, int card, int pile, const GameState& state) const
{
    if (state.StartCard != card)
        return "the first card " + Name(card) + " is not the StartCard " + Name(state.StartCard);
    if (seat != auction_.Holder())
        return Seat(seat) + " opened the deal, but the start is " + Seat(auction_.Holder()) + "'s";
    if (seat == 1)
        return std::nullopt;
    // Read from the hand as it was before the move, since the card has now left it.
    const int slot = state.StartChoice[seat].Slot;
    const int chosen = IsSlot(slot) ? seen_.hands[seat][slot] : 0;
    if (card != chosen)
        return Seat(seat) + " opened with " + Name(card) + ", but its auction choice is slot " + std::to_string(slot) +
               ", " + Name(chosen);
    if (pile != rules::OpeningPile(card))
        return Seat(seat) + " opened with " + Name(card) + " on " + PileName(pile) + ", not on its suit's " +
               PileName(rules::OpeningPile(card));
    return std::nullopt;
}

// A seat that hands the turn on without a card must have had none that fits; seat 1's PASS
// in its turn is taken when none does.
std::optional<std::string> DealChecker::CheckPass(const Move& move, const GameState& state) const
{
    // A PASS is a pass in play only in seat 1's own turn, once the first card is down.
    const bool seatOnePasses = move.kind == Move::Kind::Pass && seen_.turn == 1 && table_.firstCard != 0;
    int seat = 0;
    // A computer passed when a tick moved Turn away from it.
    if (move.kind == Move::Kind::Tick && seen_.turn >= 2 && seen_.turn <= 4 && state.Turn != seen_.turn)
        seat = seen_.turn;
    else if (seatOnePasses && state.Turn != 1)
        seat = 1;
    // The turn stayed with seat 1 and no card went down, so the PASS was refused; that is right
    // only if some card in the hand fits.
    if (seat == 0 && seatOnePasses && state.PlayedCards[1] == seen_.played[1]) {
        for (int card : seen_.hands[1])
            if (card != 0 && rules::FitsAnyPile(card, table_))
                return std::nullopt;
        return "seat 1's PASS was refused, though no card of its hand fits a pile";
    }
    // A seat that put a card down did not pass.
    if (seat == 0 || state.PlayedCards[seat] != seen_.played[seat])
        return std::nullopt;
    for (int card : seen_.hands[seat])
        if (card != 0 && rules::FitsAnyPile(card, table_))
            return Seat(seat) + " passed holding " + Name(card) + ", which fits a pile";
    return std::nullopt;
}

// Names the first card that is not in exactly one place, counting them.
std::string DealChecker::Misplaced(const GameState& state) const
{
    // Empty slots count into places[0], which is never read. The scan stops at CardCount without
    // testing it; this is called only after a fault, so if every earlier card is in one place,
    // CardCount is the misplaced one.
    std::array<int, CardCount + 1> places{};
    for (const HandRow& hand : state.Hands)
        for (int card : hand)
            ++places[card];
    for (const std::vector<int>& cards : table_.piles)
        for (int card : cards)
            ++places[card];
    int card = 1;
    while (card < CardCount && places[card] == 1)
        ++card;
    return Name(card) + " is in " + std::to_string(places[card]) + " places";
}

std::optional<std::string> DealChecker::CheckTable(const GameState& state, const Board& board) const
{
    // Every step asks this: a bit per card found, and only a fault counts the places.
    std::uint64_t found = 0;
    bool twice = false;
    const auto place = [&](int card) {
        // One bit per card, 1 to CardCount, which needs CardCount below 64.
        const std::uint64_t bit = std::uint64_t{1} << card;
        twice = twice || (found & bit) != 0;
        found |= bit;
    };
    for (int p = 1; p <= 4; ++p) {
        int held = 0, played = 0;
        for (int k = 1; k <= 8; ++k) {
            const int card = state.Hands[p][k];
            // The range check comes before place(), so the shift stays inside 64 bits.
            if (card < 0 || card > CardCount)
                return Seat(p) + " holds " + Name(card) + " in slot " + std::to_string(k);
            if (card != 0) {
                place(card);
                ++held;
            }
            played += state.PlayedCards[p][k] != 0;
        }
        if (held != state.CardsLeft[p])
            return Seat(p) + " holds " + std::to_string(held) + " cards, but CardsLeft is " +
                   std::to_string(state.CardsLeft[p]);
        // Each of the 8 slots is either held or recorded as played.
        if (played != 8 - held)
            return Seat(p) + " holds " + std::to_string(held) + " cards, but has " + std::to_string(played) +
                   " recorded as played";
    }
    for (const std::vector<int>& cards : table_.piles)
        for (int card : cards)
            place(card);
    // Bits 1 to CardCount set: with CardCount 3 this gives ((1 << 3) - 1) << 1 = 0b1110.
    constexpr std::uint64_t AllCards = ((std::uint64_t{1} << CardCount) - 1) << 1;
    if (twice || found != AllCards)
        return Misplaced(state);

    for (int k = 1; k <= 4; ++k) {
        const std::vector<int>& cards = table_.piles[k];
        const PileRecord& record = state.Piles[k];
        const int first = cards.empty() ? 0 : cards.front();
        const int count = static_cast<int>(cards.size());
        // Next is the card that may follow the top card, or 0 for an empty pile.
        const int next = cards.empty() ? 0 : rules::Follower(cards.back());
        if (record.First != first)
            return PileName(k) + ": First is " + Name(record.First) + ", its first card " + Name(first);
        if (record.Count != count)
            return PileName(k) + ": Count is " + std::to_string(record.Count) + ", it holds " + std::to_string(count);
        if (record.Next != next)
            return PileName(k) + ": Next is " + Name(record.Next) + ", should be " + Name(next);
        // The board's image and tag for each pile must agree with the checker's pile too.
        if (board.PileTag[k] != next)
            return PileName(k) + ": the image's tag is " + Name(board.PileTag[k]) + ", Next " + Name(next);
        if (board.PileCard[k] != rules::Top(cards))
            return PileName(k) + ": the image shows " + Name(board.PileCard[k]) + ", its top card is " +
                   Name(rules::Top(cards));
    }
    return std::nullopt;
}

// Before the settlement the scores and gains are the rules' own account: the deal's saved
// scores, moved only by the start's sale.
std::optional<std::string> DealChecker::CheckPoints(const GameState& state, const Board& board) const
{
    // The settling step is the one in which the timer was on before and is now off.
    const bool settles = seen_.timerOn && !board.TimerEnabled;
    if (!settles) {
        if (state.Scores == scores_ && state.DealGains == gains_)
            return std::nullopt;
        const std::string sold = sale_ ? " after " + Seat(sale_->seller) + " sold the start to " + Seat(sale_->buyer) +
                                             " for " + std::to_string(sale_->price)
                                       : " with no sale of the start";
        return "scores " + Numbers(state.Scores) + ", deal gains " + Numbers(state.DealGains) + "; the rules give " +
               Numbers(scores_) + " and " + Numbers(gains_) + sold;
    }
    if (state.SavedScores != state.Scores)
        return "the settlement left SavedScores different from Scores";
    return CheckSettlement(state);
}

// The scores and the deal's gains against what the rules pay for the cards left.
std::optional<std::string> DealChecker::CheckSettlement(const GameState& state) const
{
    // Cards left are counted from the hands. The payout is doubled when a seat went out with a
    // card that opened a pile.
    PerPlayer<int> left{};
    bool anyOut = false, doubled = false;
    for (int p = 1; p <= 4; ++p) {
        for (int card : state.Hands[p])
            left[p] += card != 0;
        anyOut = anyOut || left[p] == 0;
        doubled = doubled || (left[p] == 0 && lastCardOpened_[p]);
    }
    if (!anyOut)
        return "the deal was settled while every seat still holds cards";
    const rules::Payout payout = rules::Settle(scores_, left, doubled);
    const std::string how = " (cards left " + Numbers(left) + (doubled ? ", doubled" : ", not doubled") +
                            ", scores before " + Numbers(scores_) + ")";
    if (state.Scores != payout.scores)
        return "the settlement gave scores " + Numbers(state.Scores) + ", the rules give " + Numbers(payout.scores) + how;
    // Gains are checked as this settlement's change from the gains before it.
    for (int p = 1; p <= 4; ++p)
        if (state.DealGains[p] - gains_[p] != payout.paid[p])
            return "the settlement changed " + Seat(p) + "'s deal gain by " +
                   std::to_string(state.DealGains[p] - gains_[p]) + ", the rules pay " +
                   std::to_string(payout.paid[p]) + how;
    return std::nullopt;
}

// Who took a turn in this step: the computer that Turn names at a tick (but for the tick
// that settles, which moves nobody), or seat 1 by a card or a pass the table took.
int DealChecker::Mover(const Move& move, const GameState& state) const
{
    // A tick moves the computer that Turn names, seats 2 to 4, unless a hand was already empty,
    // which makes it the settling tick. Turn 0 and pause values give no mover.
    if (move.kind == Move::Kind::Tick)
        return seen_.turn >= 2 && seen_.turn <= 4 && !AnyHandEmpty(seen_.hands) ? seen_.turn : 0;
    const bool cardDown = state.PlayedCards[1] != seen_.played[1];
    // A PASS counts as a turn only if Turn changed.
    const bool passed = move.kind == Move::Kind::Pass && state.Turn != seen_.turn;
    return cardDown || passed ? 1 : 0;
}

std::optional<std::string> DealChecker::CheckTurn(const Move& move, const GameState& state)
{
    const int mover = Mover(move, state);
    if (mover != 0) {
        // Read before Moved, which moves the order on, so the message names the seat that was due.
        const int inTurn = order_.ToMove();
        if (!order_.Moved(mover))
            return Seat(mover) + " took a turn, but it was " + Seat(inTurn) + "'s";
        // Each seat's turns are capped at MaxRounds, so a deal that never ends is reported as a
        // fault.
        if (++turns_[mover] > MaxRounds)
            return Seat(mover) + " takes turn " + std::to_string(turns_[mover]) + ": the deal has not ended within " +
                   std::to_string(MaxRounds) + " rounds";
    }
    return CheckTurnNamed(move.kind == Move::Kind::Tick, state);
}

// Turn names the seat whose move it is, or 0 while a computer's start waits for seat 1; a
// pause before a computer's move lasts until the next tick. A deal that is over has nobody
// to move.
std::optional<std::string> DealChecker::CheckTurnNamed(bool tick, const GameState& state) const
{
    // Once any hand is empty, Turn is not checked.
    if (AnyHandEmpty(state.Hands))
        return std::nullopt;
    const int seat = order_.ToMove();
    const std::string is = "Turn is " + std::to_string(state.Turn);
    // While a computer's start waits for seat 1, Turn must be 0.
    if (order_.WaitsForSeatOne())
        return state.Turn == 0 ? std::nullopt
                               : std::optional(is + ", but " + Seat(seat) + "'s start waits for seat 1's answer");
    if (state.Turn == seat)
        return std::nullopt;
    // Turn may be PauseTurnOffset plus a computer's seat right after seat 1's move, but a tick
    // must move past the pause; for seat 3, PauseTurnOffset + 3 passes unless it is still there
    // after a tick.
    if (seat != 1 && state.Turn == PauseTurnOffset + seat)
        return tick ? std::optional(is + " after a tick: the pause before " + Seat(seat) + "'s move lasts one tick")
                    : std::nullopt;
    return is + ", but it is " + Seat(seat) + "'s move";
}

// The snapshot against which the next AfterMove compares.
void DealChecker::Remember(const GameState& state, const Board& board)
{
    seen_.hands = state.Hands;
    seen_.played = state.PlayedCards;
    seen_.piles = state.Piles;
    seen_.turn = state.Turn;
    seen_.startCard = state.StartCard;
    seen_.timerOn = board.TimerEnabled;
}

} // namespace kebda::sim
