#pragma once

#include <QString>

namespace view {

class AccessibleWindow;

// What a screen reader reads of the table, in Hungarian. The window's controls get names and
// descriptions; the pictures drawn on the canvas (the hand, the piles, the scores) and a
// status line become children of the window's accessible interface.

// "Piros király", "Makk hetes".
QString CardName(int card);
// "Makk sor: Makk tízes, következik Makk alsó"; an empty pile tells which rank opens it.
QString PileText(const AccessibleWindow& form, int pile);
// "Te: 104 pont (+4)", "Jobb oldali játékos: 96 pont (-4)".
QString ScoreText(const AccessibleWindow& form, int seat);

class TableAccessibility {
public:
    // Serves the window's accessible interface from now until it is destroyed.
    explicit TableAccessibility(AccessibleWindow& form);
    ~TableAccessibility();
    TableAccessibility(const TableAccessibility&) = delete;
    TableAccessibility& operator=(const TableAccessibility&) = delete;

    AccessibleWindow& Window() const { return form_; }

    // Whose turn it is and what the last computer did.
    QString StatusText() const;

    // A computer's card is about to fly; a tick in which the computer to move put down no
    // card was its pass.
    void ComputerPlayed(int seat, int card);
    void BeforeTick();
    void AfterTick();

    // After every change of the table: the controls' names follow it, and a changed status
    // or selection is announced.
    void Sync();
    // The status as last announced, or as it would have been with a screen reader listening.
    const QString& AnnouncedStatus() const { return announcedStatus_; }

private:
    void NameControls();
    void Announce(bool status, bool selection);

    AccessibleWindow& form_;
    int lastSeat_ = 0;
    int lastCard_ = 0;  // 0: that seat passed
    int tickTurn_ = 0;
    QString announcedStatus_;
    int announcedSlot_ = 0;
};

} // namespace view
