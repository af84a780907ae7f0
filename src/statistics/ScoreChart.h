#pragma once

#include "history/HistoryRow.h"
#include "statistics/ScoreColumns.h"

#include <QStringList>
#include <QWidget>

#include <span>

class QPainter;

// The four seats' scores deal by deal, dated along the bottom. Long histories are drawn from
// one column of deals per pixel, so painting costs the same for 100 or 100,000 deals. Margins,
// label spacing and lines are measured in the widget's font, so the chart grows with the zoom.
class ScoreChart : public QWidget {
public:
    ScoreChart(QStringList seatNames, QString emptyText, QWidget* parent = nullptr);

    void SetTexts(QStringList seatNames, QString emptyText);
    // The rows stay the caller's and must outlive the next paint.
    void SetRows(std::span<const kebda::HistoryRow> rows);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const std::vector<kebda::ScoreColumn>& ColumnsFor(int width);
    void PaintLegend(QPainter& painter, int left);

    QStringList seatNames_;
    QString emptyText_;
    std::span<const kebda::HistoryRow> rows_;
    int low_ = 0;  // the lowest and highest score of any seat in the rows
    int high_ = 0;
    std::vector<kebda::ScoreColumn> columns_;
    int columnsWidth_ = -1;
};
