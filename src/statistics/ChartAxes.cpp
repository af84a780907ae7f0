/*
 * Works out the score chart's geometry. It picks a vertical scale of round steps whose labels
 * don't crowd, finds the plot rectangle left inside the font-sized margins and score labels, and
 * places date labels under chosen columns. LayOutChart picks the scale first, because the widest
 * score label decides where the plot begins; DateLabels then needs that plot and the columns.
 * ColumnX and ColumnAt map between columns and x in opposite directions, both spreading count
 * columns from the plot's left edge to its right.
 */
#include "statistics/ChartAxes.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

// 1, 2 or 5 times a power of ten, the smallest at least `raw`.
double NiceStep(double raw)
{
    // Takes the power of ten at or below raw, with raw held above zero for the logarithm. For raw
    // 41 the power is 10; factors 1 and 2 fall short, and 5 gives 50.
    const double power = std::pow(10.0, std::floor(std::log10(std::max(raw, 1e-9))));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= raw)
            return factor * power;
    return 10 * power;
}

// About five steps over the range, fewer when the plot is too low for their labels.
ScoreScale ScaleFor(int low, int high, int plotHeight, int lineHeight)
{
    ScoreScale scale;
    // The first try is a fifth of the range plus one, rounded up to a round step: scores 0 to 200
    // give 41, so a step of 50.
    scale.step = NiceStep((high - low) / 5.0 + 1);
    for (;;) {
        scale.bottom = std::floor(low / scale.step) * scale.step;
        // top stays at least one step above bottom, so a range with a single score still has a
        // height to divide by.
        scale.top = std::max(std::ceil(high / scale.step) * scale.step, scale.bottom + scale.step);
        const double pixels = plotHeight * scale.step / (scale.top - scale.bottom);
        // A step must be at least one and a half lines tall, unless the scale is already down to a
        // single step. Otherwise the next round step up is tried. The factor 1.01 pushes NiceStep
        // past the current value: 50 becomes 50.5, which gives 100.
        if (pixels >= 1.5 * lineHeight || scale.top - scale.bottom <= scale.step)
            return scale;
        scale.step = NiceStep(scale.step * 1.01);
    }
}

// The column of `count` nearest to `x`.
std::size_t ColumnAt(const QRect& plot, double x, std::size_t count)
{
    // Scales x's offset into count - 1 gaps and rounds it. The max keeps a one-pixel plot from
    // dividing by zero, and clamp puts an x outside the plot on the first or last column. Callers
    // pass a count of at least 1.
    const double c = std::round((x - plot.left()) * double(count - 1) / std::max(plot.width() - 1, 1));
    return std::size_t(std::clamp(c, 0.0, double(count - 1)));
}

// Counts local calendar days between the first and the last row's end, so rows must not be empty.
// Rows less than four days apart show day and time.
QString DateFormat(std::span<const kebda::HistoryRow> rows)
{
    const qint64 days = QDateTime::fromSecsSinceEpoch(rows.front().EndedAt)
                            .date()
                            .daysTo(QDateTime::fromSecsSinceEpoch(rows.back().EndedAt).date());
    if (days == 0)
        return QStringLiteral("HH:mm");
    if (days < 4)
        return QCoreApplication::translate("ScoreChart", "MM.dd. HH:mm", "a day and time on the chart");
    return QCoreApplication::translate("ScoreChart", "yyyy.MM.dd.", "a date on the chart");
}

} // namespace

// The margins come from the line height. With a 16-pixel line, gap is 8, the legend takes 16 + 8 +
// 4 = 28 pixels on top and the dates 24 below. The scale is chosen for the height between them,
// and its widest label then sets the left margin.
ChartLayout LayOutChart(QSize size, const QFontMetrics& metrics, int low, int high)
{
    const int line = metrics.height();
    const int gap = line / 2;
    const int top = line + gap + gap / 2;
    const int bottom = line + gap;
    ChartLayout layout;
    layout.scale = ScaleFor(low, high, size.height() - top - bottom, line);
    // Runs to half a step past top, so that rounding in the repeated additions cannot drop the top
    // label.
    for (double score = layout.scale.bottom; score <= layout.scale.top + layout.scale.step / 2;
         score += layout.scale.step)
        layout.scoreWidth = std::max(layout.scoreWidth, metrics.horizontalAdvance(ScoreText(score)));
    const int left = gap + layout.scoreWidth + gap;
    layout.plot = QRect(left, top, size.width() - left - gap, size.height() - top - bottom);
    return layout;
}

QString ScoreText(double score)
{
    return QString::number(score, 'f', 0);
}

double ColumnX(const QRect& plot, std::size_t c, std::size_t count)
{
    // A count below 2 is taken as 2, so a single column sits at the plot's left edge instead of
    // dividing by zero.
    return plot.left() + double(c) * (plot.width() - 1) / double(std::max<std::size_t>(count, 2) - 1);
}

std::vector<DateLabel> DateLabels(std::span<const kebda::HistoryRow> rows,
                                  std::span<const kebda::ScoreColumn> columns, const QRect& plot, int width,
                                  const QFontMetrics& metrics)
{
    std::vector<DateLabel> labels;
    if (rows.empty() || columns.empty())
        return labels;
    const QString format = DateFormat(rows);
    const auto textOf = [&](std::size_t c) {
        return QDateTime::fromSecsSinceEpoch(rows[columns[c].FirstRow].EndedAt).toString(format);
    };
    const int widest = std::max(metrics.horizontalAdvance(textOf(0)),
                                metrics.horizontalAdvance(textOf(columns.size() - 1)));
    const int space = metrics.height();
    // The number of gaps that fit labels as wide as the wider end label, with two line heights
    // between them. It is at least 1, which gives count + 1 wanted centres.
    const int count = std::max(1, (plot.width() - widest) / (widest + 2 * space));
    for (int i = 0; i <= count; ++i) {
        // Centres spread evenly over the plot, each moved to the column beneath it.
        const double wanted = plot.left() + widest / 2.0 + double(plot.width() - widest) * i / count;
        const std::size_t c = ColumnAt(plot, wanted, columns.size());
        DateLabel label;
        label.x = ColumnX(plot, c, columns.size());
        label.text = textOf(c);
        const int textWidth = metrics.horizontalAdvance(label.text);
        // The text is centred on its column, then held inside the widget's width and never left of
        // the plot.
        label.left = std::max(double(plot.left()), std::min(label.x - textWidth / 2.0, double(width - textWidth)));
        if (!labels.empty()) {
            const DateLabel& before = labels.back();
            // A label is skipped when it repeats the previous text or would begin within a line
            // height of that text's end; this also drops centres that land on the same column.
            if (label.text == before.text || label.left < before.left + metrics.horizontalAdvance(before.text) + space)
                continue;
        }
        labels.push_back(label);
    }
    return labels;
}
