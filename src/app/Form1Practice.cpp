// Practice: deals played again or by number, which count in no score.
#include "app/DealNumberDialog.h"
#include "app/Form1.h"
#include "game/DealNumber.h"
#include "game/NewDeal.h"
#include "view/TableAccessibility.h"

void TForm1::PlayDealNumber(int number)
{
    const kebda::NumberedDeal numbered = kebda::DealOfNumber(number);
    kebda::KeptDeal deal;
    deal.Seed = numbered.Seed;
    deal.StarterBefore = numbered.StarterBefore;
    deal.Level = LevelValue(SavedPlayerLevel()).toStdString();
    PlayPractice(std::move(deal));
}

void TForm1::PlayPractice(kebda::KeptDeal deal)
{
    const std::optional<PlayerLevel> level = LevelOfValue(QString::fromStdString(deal.Level));
    const kebda::PerPlayer<int> scores = practice_ ? practice_->Scores : S.SavedScores;
    deal.ScoreFile = S.ScoreFileName;
    deal.SavedScores = scores;
    deal.Practice = true;
    // A record from the history is played through the rules out of sight first, like a kept
    // deal: a damaged one leaves the table as it is.
    if (!level || !PlayOutOfSight(deal, *level).Legal) {
        ReportProblem(tr("Ez az osztás nem játszható újra: a felvétele sérült."));
        return;
    }
    if (!MayLeaveTheDeal())
        return;
    // A deal whose last card is down is settled, as before any new deal.
    if (S.GameOver && B.TimerEnabled && !S.Flying)
        GoTimerOn();
    // The deal left behind is recorded as what it was, scored or practice.
    kebda::AbandonDeal(S, *this);
    if (!practice_)
        practice_ = ScoredTable{S.SavedScores, S.Starter, S.PicturePaths};
    S.SavedScores = scores;
    // The best bidder of an earlier deal is no part of this one: as on a fresh table, where
    // its record is played again.
    S.Buyer = 0;
    Accessibility->DealStarting();
    Replay(deal, *level);
    if (keeping_)
        keeping_->Started(deal);
    setWindowTitle(CaptionText());
}

void TForm1::LeavePractice()
{
    if (!practice_)
        return;
    kebda::AbandonDeal(S, *this);
    S.SavedScores = practice_->Scores;
    S.Starter = practice_->StarterBefore;
    practice_.reset();
    setWindowTitle(CaptionText());
}

bool TForm1::MayLeaveTheDeal()
{
    const bool scoredUnderWay = !practice_ && S.Deal.Open && !S.GameOver && S.Deal.Moves > 0;
    return !scoredUnderWay ||
           AskPlayer(tr("A folyamatban lévő osztás félbemarad, és félbehagyottként kerül a játéktörténetbe. "
                        "Gyakorolsz helyette?"));
}

void TForm1::AskDealNumber()
{
    DealNumberDialog::Ask(this, [this](int number) { PlayDealNumber(number); });
}
