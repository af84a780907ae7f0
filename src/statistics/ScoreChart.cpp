#include "statistics/ScoreChart.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor SeatColor[] = {QColor(20, 90, 200), QColor(200, 40, 40), QColor(30, 140, 60), QColor(220, 130, 0)};
constexpr int MarginLeft = 52, MarginRight = 14, MarginTop = 28, MarginBottom = 34;

// 1, 2 or 5 times a power of ten, the smallest at least `raw`.
double NiceStep(double raw)
{
    const double power = std::pow(10.0, std::floor(std::log10(std::max(raw, 1e-9))));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= raw)
            return factor * power;
    return 10 * power;
}

} // namespace

ScoreChart::ScoreChart(QStringList seatNames, QString emptyText, QWidget* parent)
    : QWidget(parent), seatNames_(std::move(seatNames)), emptyText_(std::move(emptyText))
{
    setMinimumSize(400, 220);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScoreChart::SetTexts(QStringList seatNames, QString emptyText)
{
    seatNames_ = std::move(seatNames);
    emptyText_ = std::move(emptyText);
    update();
}

void ScoreChart::SetRows(std::span<const kebda::HistoryRow> rows)
{
    rows_ = rows;
    columnsWidth_ = -1;
    update();
}

const std::vector<kebda::ScoreColumn>& ScoreChart::ColumnsFor(int width)
{
    if (width != columnsWidth_) {
        columns_ = kebda::ScoreColumns(rows_, width);
        columnsWidth_ = width;
    }
    return columns_;
}

void ScoreChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect plot(MarginLeft, MarginTop, width() - MarginLeft - MarginRight, height() - MarginTop - MarginBottom);
    if (rows_.empty() || plot.width() < 2 || plot.height() < 2) {
        painter.setPen(Qt::darkGray);
        painter.drawText(rect(), Qt::AlignCenter, emptyText_);
        return;
    }
    const std::vector<kebda::ScoreColumn>& columns = ColumnsFor(plot.width());

    int low = columns.front().Low[1], high = columns.front().High[1];
    for (const kebda::ScoreColumn& column : columns)
        for (int p = 1; p <= 4; ++p) {
            low = std::min(low, column.Low[p]);
            high = std::max(high, column.High[p]);
        }
    const double step = NiceStep((high - low) / 5.0 + 1);
    const double bottom = std::floor(low / step) * step;
    const double top = std::max(std::ceil(high / step) * step, bottom + step);
    const auto yOf = [&](int score) {
        return plot.bottom() - (score - bottom) * (plot.height() - 1) / (top - bottom);
    };
    const std::size_t spanCount = columns.size() > 1 ? columns.size() - 1 : 1;
    const auto xOf = [&](std::size_t c) { return plot.left() + double(c) * (plot.width() - 1) / spanCount; };

    // Grid and score labels.
    const QFontMetrics metrics(font());
    for (double score = bottom; score <= top + step / 2; score += step) {
        const double y = yOf(int(score));
        painter.setPen(QColor(225, 225, 225));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, y - metrics.height() / 2.0, MarginLeft - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(score, 'f', 0));
    }
    // Dates along the bottom, about every 120 pixels; times of day when all fall on one day.
    const bool oneDay = QDateTime::fromSecsSinceEpoch(rows_.front().EndedAt).date() ==
                        QDateTime::fromSecsSinceEpoch(rows_.back().EndedAt).date();
    const int labels = std::max(1, plot.width() / 120);
    for (int i = 0; i <= labels; ++i) {
        const std::size_t c = (columns.size() - 1) * i / labels;
        const double x = xOf(c);
        const QDateTime when = QDateTime::fromSecsSinceEpoch(rows_[columns[c].FirstRow].EndedAt);
        const QString text = when.toString(oneDay ? QStringLiteral("HH:mm")
                                                    : QCoreApplication::translate("ScoreChart", "yyyy.MM.dd.",
                                                                                  "a date on the chart"));
        painter.setPen(QColor(225, 225, 225));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(Qt::black);
        const int textWidth = metrics.horizontalAdvance(text);
        const double left = std::clamp(x - textWidth / 2.0, 0.0, double(width() - textWidth));
        painter.drawText(QPointF(left, plot.bottom() + 6 + metrics.ascent()), text);
    }
    painter.setPen(Qt::gray);
    painter.drawRect(plot.adjusted(0, 0, -1, -1));

    // The four lines: through each column from its first to its last deal, spanning its range.
    std::vector<QLineF> lines;
    lines.reserve(columns.size() * 2);
    for (int p = 1; p <= 4; ++p) {
        lines.clear();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const double x = xOf(c);
            if (c > 0)
                lines.emplace_back(xOf(c - 1), yOf(columns[c - 1].Last[p]), x, yOf(columns[c].First[p]));
            if (columns[c].Low[p] != columns[c].High[p])
                lines.emplace_back(x, yOf(columns[c].Low[p]), x, yOf(columns[c].High[p]));
        }
        if (columns.size() == 1)
            lines.emplace_back(xOf(0) - 2, yOf(columns[0].First[p]), xOf(0) + 2, yOf(columns[0].First[p]));
        painter.setPen(QPen(SeatColor[p - 1], 1.5));
        painter.drawLines(lines.data(), int(lines.size()));
    }

    // Legend across the top.
    int x = plot.left();
    for (int p = 1; p <= 4; ++p) {
        painter.fillRect(QRect(x, 9, 14, 4), SeatColor[p - 1]);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(x + 18, 8 + metrics.ascent() / 2 + 2), seatNames_.value(p - 1));
        x += 30 + metrics.horizontalAdvance(seatNames_.value(p - 1));
    }
}
