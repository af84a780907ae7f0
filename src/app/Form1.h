#pragma once

#include "app/DealKeeping.h"
#include "app/PlayerLevel.h"
#include "app/StorageProblems.h"
#include "game/Board.h"
#include "game/GameState.h"
#include "game/TableView.h"
#include "history/HistoryRecorder.h"
#include "history/HistoryRow.h"
#include "toolkit/ImageControl.h"
#include "toolkit/LabelControl.h"
#include "toolkit/Memo.h"
#include "toolkit/PictureDialog.h"
#include "toolkit/PushButton.h"
#include "toolkit/Surface.h"
#include "toolkit/Timer.h"
#include "view/AccessibleWindow.h"
#include "view/CardPictures.h"
#include "view/DragWindow.h"
#include "view/FlightWindow.h"
#include "view/HintWindow.h"
#include "view/KeyboardWindow.h"
#include "view/PaintWindow.h"
#include "view/PictureWindow.h"
#include "view/TablePlaces.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class DealMarking;
class MemoLines;
class ScoreFileLock;

namespace view {
class KeyboardPlay;
class TableAccessibility;
}
class StatisticsWindow;
namespace review {
class ReviewWindow;
}

// The game's one window: its controls, the game state, and the handlers of every event.
// The pieces of the view reach it only through the small interfaces it implements.
class TForm1 : public toolkit::Surface,
               public kebda::TableView,
               public view::CardPictures,
               public view::PaintWindow,
               public view::FlightWindow,
               public view::DragWindow,
               public view::HintWindow,
               public view::KeyboardWindow,
               public view::AccessibleWindow,
               public view::PictureWindow {
    Q_OBJECT

public:
    // The client area inside the classic 640 × 480 frame (4-pixel borders, 19-pixel caption).
    static constexpr QSize ClientArea = view::TableSize;
    static constexpr QSize OuterSize{640, 480};

    TForm1();
    ~TForm1() override;

    kebda::GameState S;
    kebda::Board B;

    // Seeds each deal's shuffle; the clock unless a test fixes it.
    std::function<std::uint64_t()> DealSeed;
    // Pause after each frame of a card flight, so a flight can be seen on a fast machine.
    unsigned long FlightPaceMicroseconds = 1500;

    // How input/output problems reach the player, and a question with Yes and No; tests
    // replace them to keep dialogs away.
    std::function<void(const QString&)> ReportProblem;
    std::function<bool(const QString&)> AskPlayer;

    // Pictures that live for the whole run.
    kebda::Indexed<QImage, 0, 32> CardImages;
    QImage WorkBitmap;
    QImage BackBitmap;

    // Controls, in stacking order.
    toolkit::ImageControl *DM, *DP, *DT, *DZ;
    toolkit::ImageControl *H1, *H2, *H3, *H4, *H5, *H6, *H7;
    toolkit::ImageControl *Smile1, *Smile3, *Smile4, *Smile2;
    toolkit::ImageControl* H8;
    toolkit::ImageControl *Arrow1, *Arrow3, *Arrow4, *Arrow2;
    toolkit::ImageControl* BB;
    toolkit::LabelControl *PText1, *PText2, *PText3, *PText4;
    toolkit::ImageControl *KebdaImage, *HintHand, *BBS;
    toolkit::ImageControl *PL1, *PL2, *PL4, *PL3;
    toolkit::ImageControl* UresKep;
    toolkit::PushButton *Start, *PASS, *SL3, *SL2, *SL4, *SL1, *HelpButton;
    toolkit::Memo* DMemo;
    toolkit::Timer GoTimer{1500};
    toolkit::PictureDialog OpenPicture;
    // Keyboard play: the hand selection and the keys of the table.
    std::unique_ptr<view::KeyboardPlay> Keyboard;
    // What a screen reader reads of the table.
    std::unique_ptr<view::TableAccessibility> Accessibility;

    // Lookups by number, as the rules count them.
    toolkit::ImageControl* PileImage(int pile) const override;
    toolkit::ImageControl* HandImage(int slot) const override;
    toolkit::ImageControl* ArrowImage(int player) const;
    toolkit::ImageControl* SmileImage(int player) const;
    toolkit::LabelControl* ScoreLabel(int player) const override;
    toolkit::ImageControl* PictureFrame(int player) const override;
    toolkit::PushButton* OfferButton(int player) const override;

    // Window events.
    void OnCreate();
    void NewGame();
    void OnKeyDown(int key, Qt::KeyboardModifiers shift);
    void GoTimerOn();
    bool Initialized() const override { return initialized_; }

    // Practice: a deal played again, from its start or from a step of it, with the same hands
    // and the computer players of its level, or the deal of a number. The scores go on from
    // the saved ones and the score file is never changed by it; the history marks it. F2
    // leaves practice for a scored deal. Asks first when a scored deal is under way.
    void PlayPractice(kebda::KeptDeal deal);
    void PlayDealNumber(int number);
    bool Practising() const { return practice_.has_value(); }

    // The computer players' level of the deal in play; a new choice waits for the next deal.
    PlayerLevel LevelInPlay() const { return levelInPlay_; }

    // Writes the score file; a failure is reported and play goes on. Does nothing in a run
    // that must leave the file alone: one that could not read it, or whose file another
    // window holds.
    void SavePoint() override;
    // Adds the deal to the history beside the score file (a failure is reported once) and
    // brings an open statistics window up to date.
    void DealEnded(const kebda::DealFacts& deal) override;
    // The deal history, from start-up on.
    kebda::HistoryRecorder* History() { return history_.get(); }

    // Puts the Board's captions, hints, tags, pictures and visibility on the controls.
    void SyncControls() override;

    // kebda::TableView
    kebda::LineSink& Memo() override;
    void Refresh() override;
    void Tell(const QString& sentence) override;
    void NameSelection() override;
    void RepaintTable() override;
    void FlyCard(int fromTop, int fromLeft, int toTop, int toLeft, int card, const kebda::HandRow& hand) override;
    void LoadPicture() override;
    void CardDropped(int pile, int slot) override;

    // What the view's pieces reach through their interfaces.
    kebda::GameState& State() override { return S; }
    const kebda::GameState& State() const override { return S; }
    kebda::Board& Model() override { return B; }
    const kebda::Board& Model() const override { return B; }
    kebda::TableView& Rules() override { return *this; }
    toolkit::Surface& Table() override { return *this; }
    const toolkit::Surface& Table() const override { return *this; }
    QImage& Snapshot() override { return BackBitmap; }
    QImage& FlyingCard() override { return WorkBitmap; }
    const QImage& CardFace(int code) override;
    const QImage& CardImage(int code) const override { return CardImages[code]; }
    const QImage& SmallCardBack() const override;
    const view::CardPictures& Cards() const override { return *this; }
    view::FlightWindow& Flight() override { return *this; }
    view::HintWindow& Hints() override { return *this; }
    unsigned long FlightPace() const override { return FlightPaceMicroseconds; }
    toolkit::PushButton& PassControl() const override { return *PASS; }
    toolkit::PushButton& StartControl() const override { return *Start; }
    toolkit::PushButton& HelpControl() const override { return *HelpButton; }
    QWidget& MemoControl() const override;
    int SelectedSlot() const override;
    const QImage& EmptyFramePicture() const override;
    toolkit::PictureDialog& PictureChooser() override { return OpenPicture; }
    void ShowProblem(const QString& text) override { ReportProblem(text); }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Start-up, at the first activation or showing.
    void InitGame();
    // The deal history; none, with a message that says why, when it cannot be used.
    kebda::DealHistory* HistoryOrWhyNot();
    // F3: the statistics window over the history, opened or brought up to date.
    void ShowStatistics();
    // F5: the newest deal of the history that has a record, shown again move by move.
    void ReviewLastDeal();
    // A deal of the history in the review window, which opens beside the table at its zoom.
    void ShowReview(const kebda::HistoryRow& row);
    // Sets the window's own texts in the language shown (the board's follow at SyncControls).
    void RetranslateUi();
    void CreateControls();
    // The control pictures in the copies made for the canvas's scale.
    void LoadControlPictures();
    // A new whole scale: every picture again in its copy for it, and the table drawn anew.
    void OnScaleChanged();
    void BindEvents();
    void ReadScores();
    void LoadCardImages();
    // The computer players of the saved level, made anew only when it changed.
    void ApplySavedLevel();
    // The saved pace on the turn timer and the card flight, at once.
    void ApplySavedPace();
    // The computer players of a level, for the deals from now on.
    void UseLevel(PlayerLevel level);
    // A step of the deal, kept so that the deal outlives the window.
    void Keep(const kebda::KeptStep& step);
    // Start-up: a deal the last run left unsettled is played again up to where it stood.
    void ContinueKeptDeal();
    void Replay(const kebda::KeptDeal& deal, PlayerLevel level);
    // A kept deal played again on copies of the table, out of sight.
    struct OutOfSight {
        bool Legal = false;                      // every step passed the rules
        std::optional<kebda::DealFacts> Settled;  // its settlement, when a tick more settles it
    };
    OutOfSight PlayOutOfSight(const kebda::KeptDeal& deal, PlayerLevel level) const;
    // A kept deal that was settled into the score file just before the program stopped: it is
    // put into the history if it is not there yet, and kept no longer.
    bool SettledBeforeTheStop(const kebda::KeptDeal& deal, const OutOfSight& played);
    // Plays a step as the window's controls and timer do.
    void ApplyStep(const kebda::KeptStep& step);
    // A step from the controls or the timer, kept when it changed the game.
    void Act(const kebda::KeptStep& step);
    static void WidenSettlementForTests();
    // The history's record of a deal kept so far, with the tick that settled it.
    static std::string RecordOf(kebda::KeptDeal deal, bool settled);
    // The window's caption in the language shown, with the level in play.
    QString CaptionText() const;
    // Back from practice to the scores and the start as they were before it.
    void LeavePractice();
    // Whether the deal on the table may be left for a practice deal: one that counts, under
    // way, only when the player says so.
    bool MayLeaveTheDeal();
    // Ctrl+N: the dialog that asks for a deal's number.
    void AskDealNumber();

    kebda::PerPlayer<int> shownPileCard_{-1, -1, -1, -1};
    kebda::Indexed<int, 1, 8> shownHandCard_{-1, -1, -1, -1, -1, -1, -1, -1};
    bool initialized_ = false;
    bool inTick_ = false;
    bool savingOff_ = false;
    StorageProblems storage_{[this](const QString& text) { ReportProblem(text); }};
    std::unique_ptr<ScoreFileLock> scoreLock_;
    std::unique_ptr<MemoLines> memoLines_;
    std::unique_ptr<kebda::HistoryRecorder> history_;
    std::unique_ptr<DealKeeping> keeping_;  // none in a window that does not save the scores
    bool replaying_ = false;                // a kept deal is being played again: nothing shown
    bool closed_ = false;
    QPointer<StatisticsWindow> statistics_;
    QPointer<review::ReviewWindow> review_;
    DealMarking* marking_ = nullptr;  // the analysis of each settled deal, for the statistics
    std::unique_ptr<kebda::ComputerPlayer> players_;  // decides for seats 2..4 and advises seat 1
    PlayerLevel levelInPlay_ = PlayerLevel::Klasszikus;
    PlayerLevel dealLevel_ = PlayerLevel::Klasszikus;  // what the deal on the table was dealt with
    // While practising: what to go back to. The score file keeps those scores meanwhile.
    struct ScoredTable {
        kebda::PerPlayer<int> Scores{};
        int StarterBefore = 0;
        kebda::PerPlayer<std::string> Pictures;  // as last written to the score file
    };
    std::optional<ScoredTable> practice_;
};

// Where OnCreate puts the window: centred across, a third of the free height down.
QPoint OpeningPosition(QSize screen, QSize window);
