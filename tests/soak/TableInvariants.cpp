#include "TableInvariants.h"

#include "app/Form1.h"
#include "game/Cards.h"
#include "game/ScoreFile.h"

#include <algorithm>
#include <vector>

using kebda::GameState;

namespace {

std::string Text(int v) { return std::to_string(v); }

int Sum(const kebda::PerPlayer<int>& values)
{
    int sum = 0;
    for (int v : values)
        sum += v;
    return sum;
}

bool DealSettled(const TForm1& form) { return form.S.GameOver && !form.B.TimerEnabled; }

std::optional<std::string> CheckFlags(const TForm1& form)
{
    const GameState& s = form.S;
    if (s.Flying)
        return "Flying is set between events";
    if (s.InDragOver)
        return "InDragOver is set between events";
    const bool turnKnown = (s.Turn >= 0 && s.Turn <= 4) || (s.Turn >= 101 && s.Turn <= 103);
    if (!turnKnown)
        return "Turn is " + Text(s.Turn);
    if (s.Starter < 0 || s.Starter > 4 || (s.Starter == 0) != s.FirstDeal)
        return "Starter is " + Text(s.Starter) + (s.FirstDeal ? " before" : " after") + " the first deal";
    if (s.FirstDeal && s.Turn != 0)
        return "Turn is " + Text(s.Turn) + " before the first deal";
    return std::nullopt;
}

// Every handler ends with the controls showing the board model.
std::optional<std::string> CheckControls(const TForm1& form)
{
    const kebda::Board& b = form.B;
    if (form.HintHand->Visible() != b.HintHandVisible)
        return "HintHand's visibility differs from the board";
    if (form.GoTimer.Enabled() != b.TimerEnabled)
        return "GoTimer runs " + std::string(b.TimerEnabled ? "not " : "") + "although the board says so";
    if (form.PASS->Visible() != b.Pass.Visible || form.PASS->isEnabled() != b.Pass.Enabled)
        return "PASS differs from the board";
    for (int p = 1; p <= 4; ++p) {
        if (form.OfferButton(p)->Visible() != b.Offer[p].Visible)
            return "SL" + Text(p) + "'s visibility differs from the board";
        if (form.ArrowImage(p)->Visible() != b.ArrowVisible[p])
            return "Arrow" + Text(p) + "'s visibility differs from the board";
    }
    if (form.S.PaintMode != kebda::PaintTable)
        return std::nullopt;
    for (int k = 1; k <= 4; ++k)
        if (form.PileImage(k)->Tag != b.PileTag[k])
            return "pile image " + Text(k) + " has tag " + Text(form.PileImage(k)->Tag) + ", the board " +
                   Text(b.PileTag[k]);
    for (int slot = 1; slot <= 8; ++slot) {
        if (form.HandImage(slot)->Visible() != b.HandVisible[slot])
            return "H" + Text(slot) + "'s visibility differs from the board";
        // A drop lays the card that the image's tag names.
        if (form.S.Hands[1][slot] != 0 && b.HandTag[slot] != form.S.Hands[1][slot])
            return "H" + Text(slot) + " shows " + Text(b.HandTag[slot]) + ", the hand holds " +
                   Text(form.S.Hands[1][slot]);
    }
    return std::nullopt;
}

// Revealed cards are the computers' remaining cards, shaded, after the ones they played;
// before the reveal no card is shaded.
std::optional<std::string> CheckReveal(const GameState& s)
{
    for (int p = 2; p <= 4; ++p) {
        std::vector<int> held, shown;
        for (int k = 1; k <= 8; ++k) {
            if (s.Hands[p][k] != 0)
                held.push_back(s.Hands[p][k]);
            if (s.PlayedCards[p][k] > kebda::ShadedMark)
                shown.push_back(s.PlayedCards[p][k] - kebda::ShadedMark);
        }
        std::sort(held.begin(), held.end());
        std::sort(shown.begin(), shown.end());
        if (s.HandsRevealed ? held != shown : !shown.empty())
            return "seat " + Text(p) + "'s shown cards are not the ones it holds";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> TableInvariants::Check(const TForm1& form, bool newDeal, bool tick)
{
    if (auto what = CheckFlags(form))
        return what;
    if (auto what = CheckHint(form))
        return what;
    if (auto what = CheckControls(form))
        return what;
    if (auto what = CheckDeal(form, newDeal, tick))
        return what;
    if (auto what = CheckPoints(form))
        return what;
    return CheckScoreFile(form);
}

// The hint hand appears only during the human's move, and a card drag that starts takes it
// away. It may outlive the move: a drag that never passed over an image never started, yet
// its drop plays the card.
std::optional<std::string> TableInvariants::CheckHint(const TForm1& form)
{
    const bool shown = form.B.HintHandVisible;
    const bool dragStarted = dragIdleBefore_ && !form.S.DragIdle;
    const bool appeared = shown && !hintShownBefore_;
    hintShownBefore_ = shown;
    dragIdleBefore_ = form.S.DragIdle;
    if (appeared && form.S.Turn != 1)
        return "the hint hand appeared with Turn " + Text(form.S.Turn);
    if (shown && dragStarted)
        return "the hint hand stays while a card is dragged";
    return std::nullopt;
}

// What the event was to the rules: a tick, the start bought or sold (by a button or its key,
// as the window's record of the deal tells), a computer's start declined (the turn handed to
// its holder after the pause), a pass taken (the turn handed on with no card down), or else a drop, which the rules see for what it did to the
// cards.
kebda::sim::Move TableInvariants::SeatOnesMove(const GameState& s, bool tick)
{
    using kebda::AuctionOutcome;
    using kebda::sim::Move;
    Move move;
    move.kind = tick ? Move::Kind::Tick : Move::Kind::Place;
    move.pile = Move::AnyPile;
    if (!tick && s.Deal.Auction != auctionBefore_) {
        if (s.Deal.Auction == AuctionOutcome::Bought) {
            move.kind = Move::Kind::Buy;
        } else if (s.Deal.Auction == AuctionOutcome::Sold) {
            move.kind = Move::Kind::Sell;
            move.buyer = s.Deal.OtherSeat;
        }
    } else if (!tick && turnBefore_ == 0 && s.Turn == kebda::PauseTurnOffset + s.Starter) {
        move.kind = Move::Kind::Decline;
    } else if (!tick && turnBefore_ == 1 && s.Turn == kebda::PauseTurnOffset + 2 && s.CardsLeft[1] == cardsBefore_) {
        move.kind = Move::Kind::Pass;
    }
    auctionBefore_ = s.Deal.Auction;
    turnBefore_ = s.Turn;
    cardsBefore_ = s.CardsLeft[1];
    return move;
}

std::optional<std::string> TableInvariants::CheckDeal(const TForm1& form, bool newDeal, bool tick)
{
    const GameState& s = form.S;
    if (s.FirstDeal)
        return std::nullopt;
    if (newDeal) {
        savedAtDealStart_ = s.SavedScores;
        settled_.reset();
        auctionBefore_ = s.Deal.Auction;
        turnBefore_ = s.Turn;
        cardsBefore_ = s.CardsLeft[1];
        if (!rules_.DealStarted(s, form.B))
            return rules_.Found()->what;
        return std::nullopt;
    }
    if (!settled_) {
        // The reveal, possible from the computer's last card on, shows cards that no pile
        // took as played; the rules' account of the cards ends there.
        kebda::sim::Move move = SeatOnesMove(s, tick);
        if (!s.HandsRevealed && !rules_.AfterMove(move, s, form.B))
            return rules_.Found()->what;
        if (DealSettled(form))
            settled_ = Settled{s.Hands, s.PlayedCards[1], s.Piles, s.Scores, s.DealGains, s.StartCard};
        return CheckReveal(s);
    }
    const Settled now{s.Hands, s.PlayedCards[1], s.Piles, s.Scores, s.DealGains, s.StartCard};
    if (!DealSettled(form) || now.hands != settled_->hands || now.humanPlayed != settled_->humanPlayed ||
        now.piles != settled_->piles || now.scores != settled_->scores || now.gains != settled_->gains ||
        now.startCard != settled_->startCard)
        return "the settled deal changed";
    return CheckReveal(s);
}

std::optional<std::string> TableInvariants::CheckPoints(const TForm1& form) const
{
    const GameState& s = form.S;
    if (Sum(s.DealGains) != 0)
        return "the deal's gains add up to " + Text(Sum(s.DealGains));
    if (!DealSettled(form)) {
        for (int p = 1; p <= 4; ++p)
            if (s.Scores[p] != s.SavedScores[p] + s.DealGains[p])
                return "seat " + Text(p) + " has " + Text(s.Scores[p]) + " points, saved " + Text(s.SavedScores[p]) +
                       " and gained " + Text(s.DealGains[p]);
        return std::nullopt;
    }
    if (s.SavedScores != s.Scores)
        return "the settled scores are not saved";
    // Only the top-up, the same for all, comes on top of the gains.
    const int topUp = s.Scores[1] - savedAtDealStart_[1] - s.DealGains[1];
    for (int p = 1; p <= 4; ++p)
        if (s.Scores[p] - savedAtDealStart_[p] - s.DealGains[p] != topUp || (topUp != 0 && topUp != 100))
            return "seat " + Text(p) + " went from " + Text(savedAtDealStart_[p]) + " to " + Text(s.Scores[p]) +
                   " with a gain of " + Text(s.DealGains[p]);
    return std::nullopt;
}

std::optional<std::string> TableInvariants::CheckScoreFile(const TForm1& form) const
{
    const kebda::ReadOutcome file = kebda::ReadScoreFile(scoreFile_);
    if (file.Status != kebda::ReadStatus::Read)
        return "the score file cannot be read: " + file.Error;
    if (file.Contents.Scores != form.S.SavedScores)
        return "the score file's scores differ from SavedScores";
    if (file.Contents.PicturePaths != form.S.PicturePaths)
        return "the score file's picture names differ from PicturePaths";
    return std::nullopt;
}
