/*
 * Draws seat 1's expected result after each decision as two lines over a points scale: the played
 * line is solid, the best line dashed, and a legend sits on top. SetSeries replaces the figures
 * and clears the marked decision, SetCurrent moves the mark, and both repaint. ShowTexts keeps the
 * accessible name and description in step with the series and the language, so a screen reader
 * hears the figures the graph draws.
 */
#include "review/ResultGraph.h"

#include "review/AnalysisTexts.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>

namespace review {

namespace {

// Colours that keep apart for the common colour blindnesses, the best line also dashed.
const QColor PlayedColour(0, 90, 181);
const QColor BestColour(220, 120, 0);

} // namespace

ResultGraph::ResultGraph(QWidget* parent) : QWidget(parent)
{
    // Reached by Tab, so that a screen reader reads its figures.
    setFocusPolicy(Qt::StrongFocus);
    ShowTexts();
}

QSize ResultGraph::sizeHint() const
{
    // Sizes are counted in characters and lines of the widget's font, so a larger font gives a
    // larger graph.
    return {fontMetrics().averageCharWidth() * 40, fontMetrics().height() * 7};
}

QSize ResultGraph::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 20, fontMetrics().height() * 3};
}

void ResultGraph::SetSeries(std::vector<kebda::ResultPoint> series)
{
    series_ = std::move(series);
    // A new series starts with no decision marked, since an old index may lie past its end.
    current_ = -1;
    ShowTexts();
    update();
}

void ResultGraph::SetCurrent(int decision)
{
    if (decision == current_)
        return;
    current_ = decision;
    update();
}

void ResultGraph::ShowTexts()
{
    setAccessibleName(tr("Az osztás várható eredménye"));
    if (series_.empty()) {
        setAccessibleDescription(tr("Nincs még kiértékelés."));
        return;
    }
    QStringList figures;
    for (std::size_t i = 0; i < series_.size(); ++i)
        figures << tr("%1. döntés: %2, legjobb %3").arg(i + 1).arg(PointsText(series_[i].Played), PointsText(series_[i].Best));
    setAccessibleDescription(tr("Döntésenként a játszott és a legjobb út várható eredménye pontban. %1.").arg(figures.join(QStringLiteral("; "))));
}

void ResultGraph::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The accessible texts are built with tr, so they are built again on a language change; the
    // painted texts are translated on every paint.
    if (event->type() == QEvent::LanguageChange)
        ShowTexts();
}

void ResultGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();

    // The legend on top: the played line, then the best.
    const QString played = tr("játszott");
    const QString best = tr("legjobb");
    const int swatch = metrics.averageCharWidth() * 3;
    int x = line / 2;
    const int legendY = line / 2 + line / 2;
    // Each call draws a short line in the series' colour and style, then its text, and moves x
    // past both, leaving a line's height of gap before the next entry.
    const auto legend = [&](const QString& text, const QColor& colour, Qt::PenStyle style) {
        painter.setPen(QPen(colour, 2, style));
        painter.drawLine(x, legendY - metrics.ascent() / 3, x + swatch, legendY - metrics.ascent() / 3);
        x += swatch + metrics.averageCharWidth();
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(x, legendY, text);
        x += metrics.horizontalAdvance(text) + line;
    };
    legend(played, PlayedColour, Qt::SolidLine);
    legend(best, BestColour, Qt::DashLine);
    // The graph takes the focus by Tab, so a dotted frame shows when it has it.
    if (hasFocus()) {
        painter.setPen(QPen(colours.color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (series_.empty())
        return;

    // Both bounds start at 0, so 0 always lies on the scale and the zero line falls inside the
    // area; results between 2 and 5 give a scale from 0 to 5.
    double low = 0;
    double high = 0;
    for (const kebda::ResultPoint& point : series_) {
        low = std::min({low, point.Played, point.Best});
        high = std::max({high, point.Played, point.Best});
    }
    // A flat series, such as every point at 0, would make high - low zero and divide by zero in
    // yOf, so it gets a scale of one point: 0 to 1.
    if (high - low < 1)
        high = low + 1;
    const QString highText = PointsText(high);
    const QString lowText = PointsText(low);
    const int scaleWidth = std::max(metrics.horizontalAdvance(highText), metrics.horizontalAdvance(lowText)) + line / 2;
    // The area starts 1.5 lines down, below the legend; a widget too small for any area draws only
    // the legend.
    const QRectF area(scaleWidth + line / 2, line * 1.5, width() - scaleWidth - line, height() - line * 2.2);
    if (area.width() <= 0 || area.height() <= 0)
        return;
    const auto xOf = [&](std::size_t i) {
        // A single point sits in the middle, since i / (size - 1) would divide by zero; with four
        // points, x falls at 0, 1/3, 2/3 and all of the width.
        return series_.size() == 1 ? area.center().x() : area.left() + area.width() * double(i) / double(series_.size() - 1);
    };
    const auto yOf = [&](double value) { return area.bottom() - area.height() * (value - low) / (high - low); };

    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(QRectF(0, yOf(high) - line / 2, scaleWidth, line), Qt::AlignRight | Qt::AlignVCenter, highText);
    painter.drawText(QRectF(0, yOf(low) - line / 2, scaleWidth, line), Qt::AlignRight | Qt::AlignVCenter, lowText);
    painter.setPen(QPen(colours.color(QPalette::Mid), 1));
    painter.drawLine(QPointF(area.left(), yOf(0)), QPointF(area.right(), yOf(0)));
    // A value of -1, or an index the series does not reach, draws no mark.
    if (current_ >= 0 && current_ < int(series_.size())) {
        painter.setPen(QPen(colours.color(QPalette::Highlight), 2));
        painter.drawLine(QPointF(xOf(std::size_t(current_)), area.top()), QPointF(xOf(std::size_t(current_)), area.bottom()));
    }

    const auto drawLine = [&](double kebda::ResultPoint::*value, const QColor& colour, Qt::PenStyle style) {
        QPainterPath path;
        for (std::size_t i = 0; i < series_.size(); ++i) {
            const QPointF at(xOf(i), yOf(series_[i].*value));
            if (i == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, 2, style));
        painter.drawPath(path);
        painter.setBrush(colour);
        painter.setPen(Qt::NoPen);
        for (std::size_t i = 0; i < series_.size(); ++i)
            painter.drawEllipse(QPointF(xOf(i), yOf(series_[i].*value)), 2.5, 2.5);
    };
    // The best line is drawn first, so the played line and its dots lie on top where the two meet.
    drawLine(&kebda::ResultPoint::Best, BestColour, Qt::DashLine);
    drawLine(&kebda::ResultPoint::Played, PlayedColour, Qt::SolidLine);
}

} // namespace review
