#pragma once

#include "analysis/DealAnalysis.h"

#include <QWidget>

#include <vector>

namespace review {

// The deal's expected result for seat 1 decision by decision: the line it played against the
// best line, both by what it knew. Its accessible description gives the same figures.
class ResultGraph : public QWidget {
    Q_OBJECT

public:
    explicit ResultGraph(QWidget* parent = nullptr);

    void SetSeries(std::vector<kebda::ResultPoint> series);
    // The decision the window shows, drawn out; -1 for none.
    void SetCurrent(int decision);
    const std::vector<kebda::ResultPoint>& Series() const { return series_; }
    int Current() const { return current_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowTexts();

    std::vector<kebda::ResultPoint> series_;
    int current_ = -1;
};

} // namespace review
