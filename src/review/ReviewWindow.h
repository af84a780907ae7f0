#pragma once

#include "history/HistoryRow.h"
#include "review/ReviewTable.h"
#include "review/ReviewedDeal.h"

#include <QWidget>

#include <memory>

class QGroupBox;
class QPushButton;
class QLabel;
class QListWidget;

namespace review {

// A deal of the history shown again move by move, beside the game's window and never in its
// way: the table with every hand face up, the list of moves, the result. Left and Right step
// one move, Home and End go to the deal's start and end, and choosing a move in the list
// shows the table after it.
class ReviewWindow : public QWidget {
    Q_OBJECT

public:
    ReviewWindow(TablePictures pictures, PlayerMaker makePlayers, QWidget* parent = nullptr);
    ~ReviewWindow() override;

    // Plays the deal again and shows its start; a deal that cannot be played says why.
    void ShowDeal(const kebda::HistoryRow& row);
    // The texts at the game's zoom, and the table too as far as the window then fits `room`
    // (its frame included); an empty room is the free area of the screen the window is on.
    void FollowZoom(qreal zoom, QSize room = {});
    // The values shown have changed: the window grows to them, never past its room, the table
    // giving way first; it does not shrink under the player's hands.
    void FitValues();

    // The deal shown, none before the first.
    const ReviewedDeal* Deal() const { return deal_.get(); }
    // The point of the deal that the table shows; -1 when none.
    int Current() const;
    void ShowPoint(int index);

    ReviewTable& Table() const { return *table_; }
    QListWidget& Moves() const { return *moves_; }
    // What stands above the list: the deal's time, or why it cannot be shown.
    QString Heading() const;
    // A line under the heading about the deal shown, until another deal is shown.
    void SetDealNote(const QString& note);
    // The deal's outcome, below the list.
    QString Result() const;
    // The place for what seat 1's choices were worth at the point shown: a line that says
    // nothing is known, until a panel takes its place (the window owns it from then on).
    QGroupBox& ValuesBox() const { return *values_; }
    void SetValuesPanel(QWidget* panel);
    // Plays the deal on from the point shown, for practice.
    QPushButton& PracticeButton() const { return *practice_; }

    // When F5 finds no deal with a record.
    static QString NothingToReviewText();

signals:
    // A deal is shown anew: another one, or the same in another language.
    void DealShown();
    // The table now shows `index` of the deal's points.
    void PointShown(int index);
    // The player wants to play the deal on from the point shown: its steps up to there.
    void PracticeRequested(const kebda::KeptDeal& deal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowTexts();
    // What stands above the list and below it, for the deal shown.
    void ShowDealTexts();
    // The table and what goes with it at a point of the deal.
    void Show(int point);
    // Left, Right, Home and End, wherever the focus is in the window; true when used.
    bool StepKey(int key);
    // The table at the zoom, or as much smaller as the window's room needs, down to its own size.
    void FitTable();
    // The room given to FollowZoom, or else what the screen leaves the window.
    QSize Room() const;

    qreal zoom_ = 1;
    QSize room_;

    PlayerMaker makePlayers_;
    std::unique_ptr<ReviewedDeal> deal_;
    ReviewTable* table_;
    QLabel* heading_;
    QString note_;
    QLabel* movesLabel_;
    QListWidget* moves_;
    QLabel* result_;
    QPushButton* practice_;
    QGroupBox* values_;
    QLabel* noValues_;
};

} // namespace review
