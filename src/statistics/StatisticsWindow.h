#pragma once

#include "history/DealHistory.h"
#include "history/HistoryFigures.h"

#include <QDialog>

#include <functional>
#include <span>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class ScoreChart;

// F3: the figures of the deal history over a chosen stretch, and the chart of the scores.
class StatisticsWindow : public QDialog {
    Q_OBJECT

public:
    StatisticsWindow(kebda::DealHistory& history, QWidget* parent = nullptr);

    // Text and size follow the table's zoom, the size as far as the screen allows; the same
    // zoom again leaves the player's own size.
    void FollowZoom(qreal factor);
    // Reads the history again, e.g. after more deals.
    void Reload();
    // Asks before the history is cleared; tests answer for the player.
    std::function<bool(QWidget*)> ConfirmClear;

    // The figure of row `row` (0: played .. 4: average gain) for `seat`, as shown.
    QString SeatText(int row, int seat) const;
    // The human's lines and the auction's lines, as shown, one under the other.
    QString HumanText() const;
    QString AuctionText() const;
    QPushButton* ClearButton() const { return clear_; }
    // The period's deals, newest first, each a line that opens the deal's review.
    QListWidget* DealList() const { return deals_; }

signals:
    // A deal of the list was chosen (Enter, a double click) to be shown again.
    void ReviewRequested(const kebda::HistoryRow& row);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every text of the window in the language shown; the figures follow at ShowFigures.
    void ShowTexts();
    void ShowFigures();
    void ShowSpan();
    // The period's deals in the list, newest first.
    void ShowDeals(std::span<const kebda::HistoryRow> rows);
    void Review(int line);
    void ClearHistory();
    // The window's size at `zoom`, as far as the free screen allows, never below what its
    // layout needs.
    void SizeFor(qreal zoom);
    // Every figure, heading and line shown whole, however narrow the window.
    void FitFigures();

    kebda::DealHistory& history_;
    std::vector<kebda::HistoryRow> rows_;      // the scored deals
    std::vector<kebda::HistoryRow> practice_;  // and the practice ones, apart
    kebda::HistorySpan span_ = kebda::HistorySpan::AllTime;
    qreal zoom_ = 1;
    QLabel* spanLabel_ = nullptr;
    QComboBox* spanChoice_;
    QTableWidget* seats_;
    QGroupBox* humanBox_;
    QGroupBox* auctionBox_;
    QListWidget* human_;
    QListWidget* auction_;
    ScoreChart* chart_;
    QPushButton* clear_;
    QGroupBox* dealsBox_;
    QListWidget* deals_;
    std::vector<kebda::HistoryRow> listed_;  // the rows of the deal list, in its order
    QPushButton* close_;
};
