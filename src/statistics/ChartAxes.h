#pragma once

#include "history/HistoryRow.h"
#include "statistics/ScoreColumns.h"

#include <QFontMetrics>
#include <QRect>
#include <QString>

#include <span>
#include <vector>

// The score chart's layout in its own font: where the plot goes, which scores stand up its
// side and which dates along its bottom. Everything is measured in the font, so the chart
// keeps its proportions at every zoom.

// Grid lines `step` apart from `bottom` to `top`.
struct ScoreScale {
    double bottom = 0;
    double top = 0;
    double step = 1;
};

struct ChartLayout {
    QRect plot;
    ScoreScale scale;
    int scoreWidth = 0;  // the widest score label, right-aligned left of the plot
};

// The layout of a chart of `size` for scores from `low` to `high`: the legend above the plot,
// the dates below it, the scores left of it, each label clear of its neighbours.
ChartLayout LayOutChart(QSize size, const QFontMetrics& metrics, int low, int high);

QString ScoreText(double score);

// Where column `c` of `count` lies across the plot.
double ColumnX(const QRect& plot, std::size_t c, std::size_t count);

struct DateLabel {
    double x = 0;     // the column it names
    double left = 0;  // where its text begins
    QString text;
};

// The dates under the plot, left to right, as many as stand apart within `width`. Deals of one
// day show the time alone, of a few days the day and time, of longer the date; no label
// repeats the one before it.
std::vector<DateLabel> DateLabels(std::span<const kebda::HistoryRow> rows,
                                  std::span<const kebda::ScoreColumn> columns, const QRect& plot, int width,
                                  const QFontMetrics& metrics);
