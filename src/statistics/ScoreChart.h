#pragma once

#include "history/HistoryRow.h"
#include "statistics/ScoreColumns.h"

#include <QStringList>
#include <QWidget>

#include <span>

// The four seats' scores deal by deal, dated along the bottom. Long histories are drawn from
// one column of deals per pixel, so painting costs the same for 100 or 100,000 deals.
class ScoreChart : public QWidget {
public:
    ScoreChart(QStringList seatNames, QString emptyText, QWidget* parent = nullptr);

    void SetTexts(QStringList seatNames, QString emptyText);
    // The rows stay the caller's and must outlive the next paint.
    void SetRows(std::span<const kebda::HistoryRow> rows);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::vector<kebda::ScoreColumn>& ColumnsFor(int width);

    QStringList seatNames_;
    QString emptyText_;
    std::span<const kebda::HistoryRow> rows_;
    std::vector<kebda::ScoreColumn> columns_;
    int columnsWidth_ = -1;
};
