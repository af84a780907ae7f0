#pragma once

#include "view/TableNames.h"

#include "game/DealFacts.h"

#include <QString>
#include <QStringList>

#include <array>
#include <deque>

class QKeyEvent;
class QWidget;

namespace view {

class AccessibleWindow;

// What a screen reader reads of the table, in Hungarian. The window's controls get names and
// descriptions; the pictures drawn on the canvas (the hand, the piles, the scores) and a
// status line become children of the window's accessible interface.

class TableAccessibility {
public:
    // Serves the window's accessible interface from now until it is destroyed.
    explicit TableAccessibility(AccessibleWindow& form);
    ~TableAccessibility();
    TableAccessibility(const TableAccessibility&) = delete;
    TableAccessibility& operator=(const TableAccessibility&) = delete;

    AccessibleWindow& Window() const { return form_; }

    // The widget that holds the keyboard's focus while the hand is played from the keys: a
    // screen reader finds the hand's cards under it.
    void ServeHand(QWidget& hand);

    // Whose turn it is and what the last computer did.
    QString StatusText() const;

    // A computer's card is about to fly to `pile`; a tick in which the computer to move put
    // down no card was its pass. With `aloud` false (a deal played again in silence) the move
    // is only remembered, for the status and for what happened since the player's last card.
    void ComputerMoved(int seat, int card, int pile, bool aloud);
    void BeforeTick();
    void AfterTick();

    // After every change of the table: the controls' names follow it, and a changed status
    // or selection is announced.
    void Sync();
    // The status as last announced, or as it would have been with a screen reader listening.
    const QString& AnnouncedStatus() const { return announcedStatus_; }

    // What a sighted player sees happen is told as it happens: queued sentences go out at the
    // next Sync, together, as one announcement; Say sends at once.
    void Tell(const QString& sentence);
    void Say(const QString& sentence);
    // The selected card is said at the next Sync, as a key asks, even where the selection
    // stays; a selection that only moves on because its card went down is not.
    void NameSelection();
    // A deal is being dealt: what its dealing changes is not news. Then its auction is, at once.
    void DealStarting();
    void DealStarted();
    // A deal played again at start-up: its moves were told in the run that played them; what
    // happened since the player's last card is told with the level when the window first
    // becomes active.
    void DealContinued();
    // The window became active: the first time, the level and a resumed deal are told.
    void WindowActivated(const QString& level);
    // The human's card put down on `pile`, or refused there.
    void HumanDropped(int pile, int card, bool taken, bool aloud);
    void DealEnded(const kebda::DealFacts& deal);
    // R repeats the last table event, A reads the scores, S the piles, T everything since
    // the player's last card, L the computers' cards; true when used.
    bool OnKey(const QKeyEvent& key);
    static QString RepeatKey();
    static QString ScoresKey();
    static QString PilesKey();
    static QString SinceKey();
    static QString CardsKey();

    // The announcements so far, the latest last (a bounded number of them).
    const std::deque<QString>& Announcements() const { return announcements_; }
    // The ring of notices that carries them to a screen reader.
    QString NoticeText(int index) const;

    // Announcements go out through a ring of notices under the status line: a screen reader
    // speaks a status line's notice as it shows, reading its name when the event arrives, so
    // the next announcement must not rename one not read yet.
    static constexpr int NoticeCount = 8;

private:
    // Who moves, the auction's outcome and passes, as they differ from the last Sync.
    struct Seen {
        int turn = 0;
        kebda::AuctionOutcome auction = kebda::AuctionOutcome::Kept;
        int cardsLeft = 0;
        int startCard = 0;
        bool passEnabled = false;
        bool gameOver = false;
    };
    Seen Now() const;
    void Observe();
    void Flush();
    // Reads out at once what a key asked for: not a table event, so R does not repeat it.
    void ReadOut(const QString& text);
    void Send(const QString& text);
    void Remember(const QString& event);
    void NameControls();
    void Announce(bool status, bool selection);

    AccessibleWindow& form_;
    int lastSeat_ = 0;
    int lastCard_ = 0;  // 0: that seat passed
    int tickTurn_ = 0;
    QString announcedStatus_;
    int announcedSlot_ = 0;
    bool selectionAsked_ = false;  // a key asked for the selected card to be said
    Seen seen_;
    bool dealing_ = false;
    bool abandoned_ = false;      // the deal before this one was given up unsettled
    bool activated_ = false;      // the window has been active once
    bool continued_ = false;      // a kept deal was resumed and is still to be told
    bool keysTold_ = false;       // the table's keys, told once a session
    std::array<bool, 3> auctionKeysTold_{};  // selling, buying, going on: each once a session
    QStringList since_;           // the table's events since the player's last card
    QString lastEvent_;
    QStringList pending_;
    std::deque<QString> announcements_;
    std::array<QString, NoticeCount> notices_;
    int nextNotice_ = 0;
    QWidget* hand_ = nullptr;
};

} // namespace view
