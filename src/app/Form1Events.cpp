// Which handler each event of the window and its controls runs.
#include "app/Form1.h"
#include "app/DealMarking.h"
#include "app/Resources.h"
#include "app/SettingsDialog.h"
#include "game/Auction.h"
#include "game/Cards.h"
#include "game/KeptDealReplay.h"
#include "game/NewDeal.h"
#include "game/Piles.h"
#include "game/TurnEngine.h"
#include "review/AnalysisPanel.h"
#include "review/ReviewWindow.h"
#include "statistics/StatisticsWindow.h"
#include "toolkit/Zoom.h"
#include "view/CardFlight.h"
#include "view/Dragging.h"
#include "view/HelpAndHint.h"
#include "view/KeyboardPlay.h"
#include "view/PlayerPictures.h"
#include "view/TableAccessibility.h"
#include "view/TablePainting.h"

#include <algorithm>


void TForm1::BindEvents()
{
    DealSeed = kebda::ClockSeed;
    Events.Paint = [this](toolkit::Canvas& canvas) { view::OnPaint(*this, canvas); };
    Events.Click = [this] { view::FormOnClick(*this, Pointer()); };
    Events.KeyDown = [this](const QKeyEvent& key) {
        OnKeyDown(key.key(), key.modifiers());
        return Keyboard->OnKey(key) || Accessibility->OnKey(key);
    };
    GoTimer.OnTimer = [this] { GoTimerOn(); };
    Events.ScaleChanged = [this] { OnScaleChanged(); };

    Start->OnClick = [this](toolkit::Control&) { NewGame(); };
    auto pass = [this](toolkit::Control&) { Act({kebda::KeptStep::Kind::Pass}); };
    PASS->OnClick = Arrow2->OnClick = Arrow3->OnClick = Arrow4->OnClick = pass;
    SL1->OnClick = [this](toolkit::Control&) { Act({kebda::KeptStep::Kind::Buy}); };
    for (int player = 2; player <= 4; ++player)
        OfferButton(player)->OnClick = [this, player](toolkit::Control&) { Act({kebda::KeptStep::Kind::Sell, player}); };
    for (int player = 1; player <= 4; ++player)
        PictureFrame(player)->OnClick = [this](toolkit::Control& frame) { view::PictureClick(*this, frame.Tag); };
    view::BindDragEvents(*this,
                         {DM, DP, DT, DZ, H1, H2, H3, H4, H5, H6, H7, H8, Smile1, Smile2, Smile3, Smile4, Arrow1, PText1,
                          PText2, PText3, PText4, PL1, PL2, PL3, PL4, PASS},
                         {Start, SL1, SL2, SL3, SL4});
    view::BindHelpEvents(*this, *HelpButton);
}

void TForm1::NewGame()
{
    // A deal whose last card is down is over: it is settled, not thrown away, when the next
    // is asked for before the tick that settles it.
    if (S.GameOver && B.TimerEnabled && !S.Flying && !replaying_)
        GoTimerOn();
    LeavePractice();
    ApplySavedLevel();
    const std::uint64_t seed = DealSeed();
    const int starterBefore = S.Starter;
    kebda::CardRandom random(seed);
    Accessibility->DealStarting();
    kebda::NewGame(S, B, *this, random);
    dealLevel_ = levelInPlay_;
    if (keeping_)
        keeping_->Started({S.ScoreFileName, S.SavedScores, seed, starterBefore, LevelValue(dealLevel_).toStdString(), {}});
    Refresh();
    // The keys play the new deal's cards from here; no key but F2 and F12 deals again. The
    // hand is heard taking the focus before the deal's auction is told.
    Keyboard->Hand().setFocus();
    Accessibility->DealStarted();
}

void TForm1::Keep(const kebda::KeptStep& step)
{
    if (keeping_ && !replaying_)
        keeping_->Step(step);
}

void TForm1::ApplyStep(const kebda::KeptStep& step)
{
    const bool tick = step.What == kebda::KeptStep::Kind::Tick;
    if (tick)
        Accessibility->BeforeTick();
    kebda::PlayStep(S, B, *this, step);
    if (tick)
        Accessibility->AfterTick();
}

void TForm1::Act(const kebda::KeptStep& step)
{
    const kebda::GameState before = S;
    const kebda::Board boardBefore = B;
    ApplyStep(step);
    // Only what changes the game is kept: a deal then holds a bounded number of steps, and
    // the ticks that merely wait for the human leave the disk alone.
    if (kebda::GameChanged(before, boardBefore, S, B))
        Keep(step);
    Refresh();
}

void TForm1::CardDropped(int pile, int slot)
{
    const bool taken = S.Hands[1][slot] == 0;
    Accessibility->HumanDropped(pile, B.HandTag[slot], taken, !replaying_);
    // A refused card changes nothing.
    if (taken)
        Keep({kebda::KeptStep::Kind::Drop, pile, slot});
}

void TForm1::GoTimerOn()
{
    // A message box opened inside a tick (a score file that cannot be written) runs its own
    // event loop, in which the timer would tick again and settle the same deal twice.
    if (inTick_)
        return;
    inTick_ = true;
    Act({kebda::KeptStep::Kind::Tick});
    inTick_ = false;
}

void TForm1::OnKeyDown(int key, Qt::KeyboardModifiers shift)
{
    if (shift.testFlag(Qt::AltModifier) && key == Qt::Key_D) {
        S.OpenCards = true;
    }
    if (shift.testFlag(Qt::ControlModifier) && key == Qt::Key_D)
        DMemo->SetVisible(!DMemo->Visible());
    if (key == Qt::Key_Escape) {
        if (DMemo->Visible())
            DMemo->Hide();
        else
            showMinimized();
    }
    if (key == Qt::Key_F1)
        view::HelpOnClick(*this);
    if (key == Qt::Key_F2 || key == Qt::Key_F12)
        NewGame();
    if (key == Qt::Key_F3)
        ShowStatistics();
    if (key == Qt::Key_F5)
        ReviewLastDeal();
    if (shift.testFlag(Qt::ControlModifier) && key == Qt::Key_N)
        AskDealNumber();
    if (key == Qt::Key_F4)
        SettingsDialog::Edit(this, [this] { ApplySavedPace(); });
    if (const toolkit::ZoomKey zoom = toolkit::ZoomKeyOf(key, shift); zoom != toolkit::ZoomKey::None) {
        const double next = toolkit::NextZoom(Factor(), zoom);
        toolkit::ZoomWindow(*this, ClientArea, next);
        // The windows beside the table keep its zoom.
        if (statistics_)
            statistics_->FollowZoom(next);
        if (review_)
            review_->FollowZoom(next);
    }
    if (key == Qt::Key_F11)
        setWindowState(windowState() ^ Qt::WindowFullScreen);
}

kebda::DealHistory* TForm1::HistoryOrWhyNot()
{
    kebda::DealHistory* history = history_ ? history_->History() : nullptr;
    if (!history && history_)
        ReportProblem(storage_.NoHistoryText(history_->Path(), history_->Problem(), history_->Detail()));
    return history;
}

void TForm1::ShowStatistics()
{
    kebda::DealHistory* history = HistoryOrWhyNot();
    if (!history)
        return;
    // Older deals get their marks while the window is open: it shows them as they come.
    marking_->CatchUp();
    if (statistics_) {
        statistics_->Reload();
    } else {
        statistics_ = new StatisticsWindow(*history, this);
        statistics_->setAttribute(Qt::WA_DeleteOnClose);
        connect(statistics_, &StatisticsWindow::ReviewRequested, this,
                [this](const kebda::HistoryRow& row) { ShowReview(row); });
    }
    statistics_->FollowZoom(Factor());
    statistics_->show();
    statistics_->raise();
    statistics_->activateWindow();
}

void TForm1::ReviewLastDeal()
{
    kebda::DealHistory* history = HistoryOrWhyNot();
    if (!history)
        return;
    const std::vector<kebda::HistoryRow> rows = history->Load();
    const auto last = std::find_if(rows.rbegin(), rows.rend(), [](const kebda::HistoryRow& row) { return !row.Record.empty(); });
    if (last == rows.rend()) {
        ReportProblem(review::ReviewWindow::NothingToReviewText());
        return;
    }
    ShowReview(*last);
}

void TForm1::ShowReview(const kebda::HistoryRow& row)
{
    if (!review_) {
        review::TablePictures pictures{CardPicture, ResourcePicture};
        review_ = new review::ReviewWindow(std::move(pictures), MakeComputerPlayerOf, this);
        new review::AnalysisPanel(*review_, MakeComputerPlayerOf);
        review_->setAttribute(Qt::WA_DeleteOnClose);
        connect(review_, &review::ReviewWindow::PracticeRequested, this,
                [this](const kebda::KeptDeal& deal) { PlayPractice(deal); });
    }
    review_->FollowZoom(Factor());
    review_->ShowDeal(row);
    review_->show();
    review_->raise();
    review_->activateWindow();
}

void TForm1::FlyCard(int fromTop, int fromLeft, int toTop, int toLeft, int card, const kebda::HandRow& hand)
{
    int pile = 1;
    while (pile < 4 && !(S.PilePos[pile].Top == toTop && S.PilePos[pile].Left == toLeft))
        ++pile;
    Accessibility->ComputerMoved(S.Turn, card, pile, !replaying_);
    if (replaying_)
        return;
    Refresh();
    view::FlyCard(*this, fromTop, fromLeft, toTop, toLeft, card, hand);
}

void TForm1::LoadPicture()
{
    view::LoadPicture(*this);
}
