/*
 * Paints the score chart widget. It draws a white ground, a focus frame while focused, horizontal
 * grid lines with scores, vertical grid lines with dates, a border, one line per seat, and the
 * legend. SetRows keeps a view of the caller's rows and their score range and marks the cached
 * columns stale. paintEvent redoes the layout on every paint, but ColumnsFor rebuilds the columns
 * only when the plot width changes. With no rows, or a plot under two pixels either way, only the
 * empty text is drawn.
 */
#include "statistics/ScoreChart.h"

#include "statistics/ChartAxes.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace {

// Colours of seats 1 to 4 in order, read as SeatColor[seat - 1].
const QColor SeatColor[] = {QColor(20, 90, 200), QColor(200, 40, 40), QColor(30, 140, 60), QColor(220, 130, 0)};
const QColor GridColor(225, 225, 225);

} // namespace

ScoreChart::ScoreChart(QStringList seatNames, QString emptyText, QWidget* parent)
    : QWidget(parent), seatNames_(std::move(seatNames)), emptyText_(std::move(emptyText))
{
    // paintEvent fills the whole rect before anything else, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A Tab stop, so that a screen reader reaches the chart's description.
    setFocusPolicy(Qt::StrongFocus);
}

void ScoreChart::focusInEvent(QFocusEvent* event)
{
    // The focus frame is drawn only while the chart has focus, so gaining or losing it repaints.
    QWidget::focusInEvent(event);
    update();
}

void ScoreChart::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

QSize ScoreChart::minimumSizeHint() const
{
    // Room for the legend, a few score lines and two dates.
    const QFontMetrics metrics(font());
    // 30 average characters wide and 9 lines high, in the widget's own font.
    return {30 * metrics.averageCharWidth(), 9 * metrics.height()};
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
    // Starts from seat 1's first score so both bounds begin inside the data; with no rows both
    // stay 0.
    low_ = rows.empty() ? 0 : rows.front().Deal.Scores[1];
    high_ = low_;
    for (const kebda::HistoryRow& row : rows)
        for (int score : row.Deal.Scores) {
            low_ = std::min(low_, score);
            high_ = std::max(high_, score);
        }
    // -1 matches no width, which forces ColumnsFor to rebuild from the new rows on the next paint.
    columnsWidth_ = -1;
    update();
}

const std::vector<kebda::ScoreColumn>& ScoreChart::ColumnsFor(int width)
{
    // The columns depend only on the rows and the width, so the previous ones are reused while the
    // width is unchanged.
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
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
    const QFontMetrics metrics(font());
    const ChartLayout layout = LayOutChart(size(), metrics, low_, high_);
    const QRect& plot = layout.plot;
    if (rows_.empty() || plot.width() < 2 || plot.height() < 2) {
        painter.setPen(Qt::darkGray);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, emptyText_);
        return;
    }
    const std::vector<kebda::ScoreColumn>& columns = ColumnsFor(plot.width());
    const ScoreScale& scale = layout.scale;
    const auto yOf = [&](int score) {
        // Maps a score linearly, with scale.bottom on the plot's bottom row and scale.top on its
        // top row. With bottom 0, top 200 and a 101-pixel plot, score 100 sits 50 rows up.
        return plot.bottom() - (score - scale.bottom) * (plot.height() - 1) / (scale.top - scale.bottom);
    };
    const auto xOf = [&](std::size_t c) { return ColumnX(plot, c, columns.size()); };

    const int line = metrics.height();
    for (double score = scale.bottom; score <= scale.top + scale.step / 2; score += scale.step) {
        const double y = yOf(int(score));
        painter.setPen(GridColor);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        // Right-aligned in a box scoreWidth wide that ends half a line left of the plot, one line
        // high and centred on its grid line.
        painter.drawText(QRectF(plot.left() - line / 2 - layout.scoreWidth, y - line / 2.0, layout.scoreWidth, line),
                         Qt::AlignRight | Qt::AlignVCenter, ScoreText(score));
    }
    for (const DateLabel& label : DateLabels(rows_, columns, plot, width(), metrics)) {
        painter.setPen(GridColor);
        painter.drawLine(QPointF(label.x, plot.top()), QPointF(label.x, plot.bottom()));
        painter.setPen(Qt::black);
        // The date's baseline sits a quarter line below the plot.
        painter.drawText(QPointF(label.left, plot.bottom() + 1 + line / 4 + metrics.ascent()), label.text);
    }
    painter.setPen(Qt::gray);
    // Shrunk by one pixel so the border's right and bottom edges fall inside the plot.
    painter.drawRect(plot.adjusted(0, 0, -1, -1));

    // The four lines: through each column from its first to its last deal, spanning its range.
    std::vector<QLineF> lines;
    // At most two segments per column: the join from the previous column and the column's own
    // span.
    lines.reserve(columns.size() * 2);
    const double reach = metrics.averageCharWidth() / 2.0;
    for (int p = 1; p <= 4; ++p) {
        lines.clear();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const double x = xOf(c);
            if (c > 0)
                lines.emplace_back(xOf(c - 1), yOf(columns[c - 1].Last[p]), x, yOf(columns[c].First[p]));
            // A vertical stroke covers the column's range only when it has one.
            if (columns[c].Low[p] != columns[c].High[p])
                lines.emplace_back(x, yOf(columns[c].Low[p]), x, yOf(columns[c].High[p]));
        }
        // A single column has no joins, so a flat stroke one average character wide, centred on
        // the column, marks each seat's score.
        if (columns.size() == 1)
            lines.emplace_back(xOf(0) - reach, yOf(columns[0].First[p]), xOf(0) + reach, yOf(columns[0].First[p]));
        // The pen follows the font's line width, so the lines thicken with the zoom.
        painter.setPen(QPen(SeatColor[p - 1], 1.5 * metrics.lineWidth()));
        painter.drawLines(lines.data(), int(lines.size()));
    }
    PaintLegend(painter, plot.left());
}

// The seats' colours and names in a row above the plot.
void ScoreChart::PaintLegend(QPainter& painter, int left)
{
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    // At least 3 pixels high, so the swatch stays visible at small fonts.
    const int swatchHeight = std::max(3, line / 5);
    int x = left;
    for (int p = 1; p <= 4; ++p) {
        painter.fillRect(QRect(x, line / 4 + (line - swatchHeight) / 2, line, swatchHeight), SeatColor[p - 1]);
        painter.setPen(Qt::black);
        // value() gives an empty name when fewer than four names were set.
        const QString name = seatNames_.value(p - 1);
        painter.drawText(QPoint(x + line + line / 3, line / 4 + metrics.ascent()), name);
        // Moves past the swatch, a third-line gap, the name and a line's space to the next seat.
        x += line + line / 3 + metrics.horizontalAdvance(name) + line;
    }
}
