#pragma once

#include <QImage>
#include <QRect>

#include <array>
#include <vector>

namespace toolkit {

// Resizes a picture by any factor, each target pixel the area-weighted mean of the source
// pixels it covers. A target pixel depends only on its own place, so redoing any part of the
// target gives exactly the pixels a whole pass gives: partial updates leave no seams.
class Resampler {
public:
    Resampler() = default;
    Resampler(QSize source, QSize target);

    QSize Target() const { return {int(columns_.size()), int(rows_.size())}; }
    // The target pixels that a source rectangle's pixels reach.
    QRect TargetArea(const QRect& source) const;
    // Recomputes `area` of target from source (sizes as given to the constructor).
    void Apply(const QImage& source, QImage& target, const QRect& area) const;

private:
    struct Taps {
        int first = 0;
        int count = 0;
        std::array<int, 4> weight{};  // sums to 256
    };
    static std::vector<Taps> Axis(int source, int target);
    void ApplyRows(const QImage& source, QImage& target, const QRect& out) const;

    std::vector<Taps> columns_;
    std::vector<Taps> rows_;
    double ratioX_ = 1;
    double ratioY_ = 1;
};

} // namespace toolkit
