#include "app/Form1.h"

#include "app/DealMarking.h"

#include "app/Resources.h"
#include "app/ScoreFileLock.h"
#include "app/TablePace.h"
#include "game/LineSink.h"
#include "game/DealRecord.h"
#include "game/HeadlessView.h"
#include "game/KeptDealReplay.h"
#include "game/NewDeal.h"
#include "game/ScoreFile.h"
#include "statistics/StatisticsWindow.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Zoom.h"
#include "view/Dragging.h"
#include "view/KeyboardPlay.h"
#include "view/TableAccessibility.h"

#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QScreen>
#include <QThread>

#include <exception>
#include <filesystem>

using toolkit::ImageControl;

// The memo as the computer players' line sink.
class MemoLines : public kebda::LineSink {
public:
    explicit MemoLines(toolkit::Memo& memo) : memo_(memo) {}
    void Clear() override { memo_.Clear(); }
    void Append(const std::string& line) override { memo_.Append(QString::fromStdString(line)); }

private:
    toolkit::Memo& memo_;
};


QPoint OpeningPosition(QSize screen, QSize window)
{
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 3};
}

TForm1::TForm1() : Surface(ClientArea)
{
    setWindowIcon(QIcon(QPixmap::fromImage(ResourcePicture("MAINICON"))));
    // A sans-serif face at 11 pixels keeps two lines of a score label inside its 26 rows.
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setStyleHint(QFont::SansSerif);
    face.setPixelSize(11);
    setFont(face);
    // Before the controls, so that the window's first accessible interface is already ours.
    Accessibility = std::make_unique<view::TableAccessibility>(*this);
    CreateControls();
    Keyboard = std::make_unique<view::KeyboardPlay>(*this);
    Accessibility->ServeHand(Keyboard->Hand());
    // The hand comes first in the chain, as the cards are what the keys mostly play.
    setTabOrder(&Keyboard->Hand(), Start);
    RetranslateUi();
    memoLines_ = std::make_unique<MemoLines>(*DMemo);
    ApplySavedLevel();
    ApplySavedPace();
    ReportProblem = [this](const QString& text) { toolkit::ShowMessage(this, windowTitle(), text); };
    AskPlayer = [this](const QString& text) { return toolkit::AskQuestion(this, windowTitle(), text); };
    SyncControls();
    BindEvents();
    // Start-up belongs to the first activation, but without a window manager a window may
    // never be activated: the first showing counts as well. Either way it happens once.
    Events.Activate = [this] {
        if (!initialized_)
            InitGame();
        Accessibility->WindowActivated(LevelName(levelInPlay_));
    };
    Start->setFocus();
}

TForm1::~TForm1()
{
    // Closing the window, by the player or at a logout, leaves the deal kept for the next
    // start, and so does a crash or a failed start; a window thrown away unclosed takes its
    // deal with it.
    if (keeping_ && !closed_ && std::uncaught_exceptions() == 0)
        keeping_->Ended();
}

void TForm1::ApplySavedPace()
{
    const TablePace pace = SavedTablePace();
    GoTimer.SetInterval(MoveWaitMilliseconds(pace));
    FlightPaceMicroseconds = FlightFramePauseMicroseconds(pace);
}

void TForm1::ApplySavedLevel()
{
    const PlayerLevel level = SavedPlayerLevel();
    if (!players_ || level != levelInPlay_)
        UseLevel(level);
}

void TForm1::UseLevel(PlayerLevel level)
{
    levelInPlay_ = level;
    players_ = MakeComputerPlayer(level);
    S.Players.fill(players_.get());
    setWindowTitle(CaptionText());
}

ImageControl* TForm1::PileImage(int pile) const
{
    ImageControl* piles[] = {DM, DP, DT, DZ};
    return piles[pile - 1];
}

ImageControl* TForm1::HandImage(int slot) const
{
    ImageControl* hand[] = {H1, H2, H3, H4, H5, H6, H7, H8};
    return hand[slot - 1];
}

ImageControl* TForm1::ArrowImage(int player) const
{
    ImageControl* arrows[] = {Arrow1, Arrow2, Arrow3, Arrow4};
    return arrows[player - 1];
}

ImageControl* TForm1::SmileImage(int player) const
{
    ImageControl* smiles[] = {Smile1, Smile2, Smile3, Smile4};
    return smiles[player - 1];
}

toolkit::LabelControl* TForm1::ScoreLabel(int player) const
{
    toolkit::LabelControl* labels[] = {PText1, PText2, PText3, PText4};
    return labels[player - 1];
}

ImageControl* TForm1::PictureFrame(int player) const
{
    ImageControl* frames[] = {PL1, PL2, PL3, PL4};
    return frames[player - 1];
}

toolkit::PushButton* TForm1::OfferButton(int player) const
{
    toolkit::PushButton* offers[] = {SL1, SL2, SL3, SL4};
    return offers[player - 1];
}

const QImage& TForm1::SmallCardBack() const
{
    return BBS->Picture();
}

const QImage& TForm1::EmptyFramePicture() const
{
    return UresKep->Picture();
}

QWidget& TForm1::MemoControl() const
{
    return *DMemo;
}

int TForm1::SelectedSlot() const
{
    return Keyboard && Keyboard->Shown() ? Keyboard->Slot() : 0;
}

void TForm1::OnCreate()
{
    if (toolkit::RestoreWindowPlacement(*this, ClientArea))
        return;
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QSize frame = OuterSize - ClientArea;
    const int zoom = toolkit::ComfortableZoom(ClientArea, frame, screen->availableGeometry().size());
    resize(ClientArea * zoom);
    move(OpeningPosition(screen->size(), ClientArea * zoom + frame));
}

void TForm1::closeEvent(QCloseEvent* event)
{
    closed_ = true;
    toolkit::SaveWindowPlacement(*this, Factor());
    Surface::closeEvent(event);
}

void TForm1::OnScaleChanged()
{
    LoadControlPictures();
    if (initialized_) {
        LoadCardImages();
        WorkBitmap = BB->Picture().copy();
        for (int seat = 1; seat <= 4; ++seat) {
            if (!S.HasPicture[seat] && PictureFrame(seat)->Visible())
                PictureFrame(seat)->SetPicture(UresKep->Picture());
        }
        // A capture kept for a later drag (the hint hand's) follows the scale.
        if (!BackBitmap.isNull()) {
            QImage scaled = BackBitmap.scaled(ClientSize() * Scale(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            scaled.setDevicePixelRatio(Scale());
            BackBitmap = scaled;
        }
    }
    shownPileCard_.fill(-1);
    shownHandCard_.fill(-1);
    SyncControls();
    // Before start-up has run, start-up paints the whole table itself.
    if (!initialized_) {
        Invalidate(QRect(QPoint(0, 0), ClientSize()));
        return;
    }
    RepaintAll();
    view::RedrawDrag(*this);
}

void TForm1::InitGame()
{
    initialized_ = true;
    S.Frames.Size = PL1->Width();
    // Painting goes straight to the window canvas; there is no second buffer to switch off.
    S.DragOffsetX = 0;
    S.DragOffsetY = 0;
    S.DragIdle = true;
    S.InDragOver = false;
    S.Turn = 0;
    S.Starter = 0;

    const std::filesystem::path startDir = std::filesystem::current_path();
    S.StartDir = startDir.string();
    S.ScoreFileName = (startDir / "Kebda.txt").string();
    S.HelpFileName = (startDir / "Kebda.hlp").string();
    // Opened when the first deal ends, so start-up does not wait for the database.
    const QString historyPath = QString::fromStdString((startDir / "Kebda.db").string());
    history_ = std::make_unique<kebda::HistoryRecorder>(
        historyPath, [this, historyPath](kebda::HistoryProblem problem, const QString& detail) {
            storage_.HistoryUnusable(historyPath, problem, detail);
        });
    marking_ = new DealMarking(MakeComputerPlayerOf, [this] { return history_->History(); }, this);
    connect(marking_, &DealMarking::Marked, this, [this] {
        if (statistics_ && statistics_->isVisible())
            statistics_->Reload();
    });
    // The help is built into the program, so it is always found.
    S.HelpFound = true;

    S.PicturePaths.fill(kebda::NoPicture);
    ReadScores();
    S.Scores = S.SavedScores;

    for (int pile = 1; pile <= 4; ++pile)
        S.PilePos[pile] = {PileImage(pile)->Top(), PileImage(pile)->Left()};
    WorkBitmap = BB->Picture().copy();
    S.OpenCards = false;
    S.Flying = false;
    S.Buyer = 0;
    LoadCardImages();
    BackBitmap = QImage();
    DMemo->SetWidth(600);
    DMemo->SetHeight(300);
    S.Frames.Pl1Right = PL1->Left() + PL1->Width();
    S.Frames.Pl3Left = PL3->Left();
    S.Frames.Pl2Bottom = PL2->Top() + PL2->Height();
    S.Frames.Pl2Left = PL2->Left();
    S.Frames.Pl4Left = PL4->Left();
    BringToFront(HintHand);
    if (!savingOff_) {
        // This window holds the scores' lock, so no other game is writing beside them now.
        DealKeeping::RemoveStaleTemporaries(startDir);
        keeping_ = std::make_unique<DealKeeping>(startDir / "Kebda.deal", [this](const kebda::WriteOutcome& failed) {
            storage_.KeptDealNotSaved(QString::fromStdString(keeping_->File().string()), failed.Code,
                                      QString::fromStdString(failed.Error));
        });
    }
    // The window may have painted before it was first activated; now the pictures exist.
    RepaintAll();
    ContinueKeptDeal();
}

void TForm1::ContinueKeptDeal()
{
    if (!keeping_)
        return;
    const kebda::KeptDealOutcome kept = kebda::ReadKeptDeal(keeping_->File());
    if (kept.Status == kebda::KeptDealStatus::None)
        return;
    using Reason = StorageProblems::SetAsideReason;
    std::optional<Reason> unfit;
    const kebda::KeptDeal& deal = kept.Deal;
    const std::optional<PlayerLevel> level = LevelOfValue(QString::fromStdString(deal.Level));
    OutOfSight played;
    if (kept.Status == kebda::KeptDealStatus::Read && level)
        played = PlayOutOfSight(deal, *level);
    if (kept.Status == kebda::KeptDealStatus::Newer)
        unfit = Reason::Newer;
    else if (kept.Status == kebda::KeptDealStatus::Unreadable)
        unfit = Reason::Unreadable;
    else if (!played.Legal)
        unfit = Reason::Damaged;
    // A practice deal settles into no score file: only the history tells that it ended.
    else if (deal.Practice && SettledBeforeTheStop(deal, played))
        return;
    // Decided by the scores, not by the folder's name: a folder moved whole keeps its deal.
    else if (deal.SavedScores != S.SavedScores) {
        if (SettledBeforeTheStop(deal, played))
            return;
        unfit = deal.ScoreFile == S.ScoreFileName ? Reason::ScoresChanged : Reason::OtherScoreFile;
    }
    if (unfit) {
        const DealKeeping::SetAsideOutcome aside = keeping_->SetAside();
        storage_.KeptDealSetAside(QString::fromStdString(keeping_->File().string()), *unfit, kept.Error,
                                  QString::fromStdString(aside.Name.string()), aside.Error);
        return;
    }
    Replay(deal, *level);
}

TForm1::OutOfSight TForm1::PlayOutOfSight(const kebda::KeptDeal& deal, PlayerLevel level) const
{
    kebda::GameState state = S;
    kebda::Board board = B;
    state.SavedScores = state.Scores = deal.SavedScores;
    const std::unique_ptr<kebda::ComputerPlayer> players = MakeComputerPlayer(level);
    state.Players.fill(players.get());
    kebda::HeadlessView headless;
    std::optional<kebda::DealFacts> ended;
    headless.OnDealEnded = [&ended](const kebda::DealFacts& facts) { ended = facts; };
    OutOfSight played;
    played.Legal = kebda::ReplayKeptDeal(state, board, headless, deal);
    if (!played.Legal)
        return played;
    // A settlement happens in a tick, which is kept only once it is over.
    if (!ended)
        kebda::PlayKeptStep(state, board, headless, {kebda::KeptStep::Kind::Tick});
    if (ended && !ended->Abandoned)
        played.Settled = ended;
    return played;
}

bool TForm1::SettledBeforeTheStop(const kebda::KeptDeal& deal, const OutOfSight& played)
{
    // A deal whose settlement reached the score file just before the program stopped ends
    // with the file's scores.
    if (!played.Settled || (!deal.Practice && played.Settled->Scores != S.SavedScores))
        return false;
    // Its row may not have reached the history: it goes there once.
    if (kebda::DealHistory* history = history_->History()) {
        const std::vector<kebda::HistoryRow> rows = history->Load();
        if (rows.empty() || !(rows.back().Deal == *played.Settled))
            history_->Record(*played.Settled, deal.Level, RecordOf(deal, true), deal.Practice);
    }
    keeping_->Ended();
    return true;
}

void TForm1::Replay(const kebda::KeptDeal& deal, PlayerLevel level)
{
    UseLevel(level);
    if (deal.Practice && !practice_)
        practice_ = ScoredTable{S.SavedScores, S.Starter, S.PicturePaths};
    replaying_ = true;
    S.Starter = deal.StarterBefore;
    kebda::CardRandom random(deal.Seed);
    kebda::NewGame(S, B, *this, random);
    dealLevel_ = level;
    for (const kebda::KeptStep& step : deal.Steps)
        ApplyStep(step);
    replaying_ = false;
    Accessibility->DealContinued();
    if (keeping_)
        keeping_->Continued(deal);
    RepaintTable();
    // The hand's keys go on where they were; Space on a button would throw the deal away.
    Keyboard->Hand().setFocus();
}

void TForm1::ReadScores()
{
    const QString file = QString::fromStdString(S.ScoreFileName);
    scoreLock_ = std::make_unique<ScoreFileLock>(file);
    if (scoreLock_->State() == ScoreFileLock::Outcome::HeldElsewhere
        && AskPlayer(storage_.TakeOverQuestion(file, scoreLock_->Holder(), scoreLock_->HolderProcess())))
        scoreLock_->TakeOver();
    const ScoreFileLock::Outcome lock = scoreLock_->State();
    const bool inUse = lock == ScoreFileLock::Outcome::InUse || lock == ScoreFileLock::Outcome::HeldElsewhere;
    // The other window owns the file: this one reads the scores but never writes them, or the
    // points of one window's deals would vanish under the other's.
    // A lock from another machine the player left alone: the question said as much.
    if (inUse) {
        savingOff_ = true;
        if (lock == ScoreFileLock::Outcome::InUse)
            storage_.ScoreFileInUse(file);
    }

    const kebda::ReadOutcome read = kebda::ReadScoreFile(S.ScoreFileName);
    switch (read.Status) {
    case kebda::ReadStatus::Read:
        S.SavedScores = read.Contents.Scores;
        S.PicturePaths = read.Contents.PicturePaths;
        return;
    case kebda::ReadStatus::Missing: {
        S.SavedScores.fill(kebda::StartingScore);
        if (inUse)
            return;
        const kebda::WriteOutcome created = kebda::CreateScoreFile(S.ScoreFileName);
        if (!created.Ok)
            storage_.ScoreFileNotCreated(file, created.Code, QString::fromStdString(created.Error));
        return;
    }
    case kebda::ReadStatus::Unreadable:
        S.SavedScores.fill(kebda::StartingScore);
        // Whatever the file holds is worth more than this run's scores: it is never replaced.
        savingOff_ = true;
        if (!inUse)
            storage_.ScoreFileNotRead(file, read.Code, QString::fromStdString(read.Error));
        return;
    }
}

void TForm1::LoadCardImages()
{
    for (int card = 0; card <= 32; ++card)
        CardImages[card] = CardPicture(card, Scale());
}

std::string TForm1::RecordOf(kebda::KeptDeal deal, bool settled)
{
    // The tick that settles a deal is over only after the deal has ended.
    if (settled)
        deal.Steps.push_back({kebda::KeptStep::Kind::Tick});
    return kebda::FormatDealRecord(deal);
}

void TForm1::WidenSettlementForTests()
{
    // The kill tests stop the game between the score file and the history: KEBDA_SETTLEMENT_PAUSE_MS
    // holds the settlement there for so long.
    static const int pause = qEnvironmentVariableIntValue("KEBDA_SETTLEMENT_PAUSE_MS");
    if (pause > 0)
        QThread::msleep(static_cast<unsigned long>(pause));
}

void TForm1::SavePoint()
{
    if (savingOff_)
        return;
    // While practising the file keeps the scores that count: a practice settlement leaves it
    // alone, a new player picture is written with those scores.
    if (practice_) {
        if (S.PicturePaths == practice_->Pictures)
            return;
        practice_->Pictures = S.PicturePaths;
    }
    const kebda::WriteOutcome written =
        kebda::WriteScoreFile(S.ScoreFileName, practice_ ? practice_->Scores : S.SavedScores, S.PicturePaths);
    if (written.Ok)
        storage_.ScoreFileSaved();
    else
        storage_.ScoreFileNotSaved(QString::fromStdString(S.ScoreFileName), written.Code,
                                   QString::fromStdString(written.Error));
}

void TForm1::DealEnded(const kebda::DealFacts& deal)
{
    if (!replaying_)
        Accessibility->DealEnded(deal);
    const std::string record =
        keeping_ && keeping_->Current() ? RecordOf(*keeping_->Current(), !deal.Abandoned) : std::string();
    // A settled deal is kept until its row is written: a stop before then leaves it kept, and
    // the next start finds it settled into the score file and records it. An abandoned one
    // goes first, or a stop between the two would continue a deal the history calls abandoned.
    if (keeping_ && deal.Abandoned)
        keeping_->Ended();
    // A window that does not save its scores keeps no history either: its rows would follow
    // scores that the score file never holds.
    if (history_ && !savingOff_) {
        if (!deal.Abandoned)
            WidenSettlementForTests();
        const std::optional<std::int64_t> row =
            history_->Record(deal, LevelValue(dealLevel_).toStdString(), record, practice_.has_value());
        // Only a settled deal that counts is marked: the statistics show no other.
        if (row && !deal.Abandoned && !practice_)
            if (std::optional<kebda::KeptDeal> played = kebda::ParseDealRecord(record))
                marking_->Add(*row, std::move(*played));
        if (statistics_ && statistics_->isVisible())
            statistics_->Reload();
    }
    if (keeping_)
        keeping_->Ended();
}

kebda::LineSink& TForm1::Memo()
{
    return *memoLines_;
}

void TForm1::showEvent(QShowEvent* event)
{
    Surface::showEvent(event);
    if (!initialized_)
        InitGame();
}
