/*
 * Resizes a picture in two passes, using tap tables built once per size pair. Each target column
 * and row has a first source index and integer weights summing to 256. ApplyRows sums across into
 * 16-bit values for every source row the area needs, then sums down with rounding into 8-bit
 * channels. Apply clips the requested area and may split it between two threads. TargetArea widens
 * a changed source rectangle to the target pixels that may read it.
 */
#include "toolkit/Resampler.h"

#include <algorithm>
#include <cmath>
#include <future>

namespace toolkit {

namespace {

// Below this many target pixels a second thread costs more than it saves.
constexpr qint64 SplitPixels = 256 * 1024;

} // namespace

Resampler::Resampler(QSize source, QSize target)
    : columns_(Axis(source.width(), target.width())), rows_(Axis(source.height(), target.height())),
      ratioX_(double(source.width()) / target.width()), ratioY_(double(source.height()) / target.height())
{
}

// Each output pixel o covers the source span [o·ratio, (o+1)·ratio), and each source pixel's
// weight is its share of that span.
std::vector<Resampler::Taps> Resampler::Axis(int source, int target)
{
    std::vector<Taps> axis(target);
    const double ratio = double(source) / target;
    for (int o = 0; o < target; ++o) {
        const double a = o * ratio;
        const double b = std::min<double>(source, (o + 1) * ratio);
        Taps& taps = axis[o];
        // Clamping keeps the first tap inside the source whatever the floating-point rounding.
        taps.first = std::min(source - 1, int(std::floor(a)));
        const int last = std::max(taps.first, std::min(source - 1, int(std::ceil(b)) - 1));
        taps.count = std::min(4, last - taps.first + 1);
        int sum = 0;
        int heaviest = 0;
        for (int i = 0; i < taps.count; ++i) {
            const int at = taps.first + i;
            const double overlap = std::max(0.0, std::min(b, at + 1.0) - std::max(a, double(at)));
            taps.weight[i] = int(std::lround(overlap / (b - a) * 256));
            sum += taps.weight[i];
            if (taps.weight[i] > taps.weight[heaviest])
                heaviest = i;
        }
        // The rounding remainder goes to the heaviest tap, so the weights sum to exactly 256. For
        // example, three taps of one third each round to 85 apiece (sum 255), and the first
        // becomes 86.
        taps.weight[heaviest] += 256 - sum;
        // Always three taps, unused ones weighing nothing, so the sums need no loop.
        while (taps.count < 3) {
            if (taps.first + taps.count < source) {
                taps.weight[taps.count] = 0;
            } else {
                // At the right edge the weights shift one place up and the first tap moves left.
                // For example, source 3 and target 2 give output 1 the weights 85 and 171 on
                // pixels 1 and 2; these become 0, 85 and 171 on pixels 0, 1 and 2.
                std::rotate(taps.weight.begin(), taps.weight.begin() + 3, taps.weight.end());
                taps.weight[0] = 0;
                --taps.first;
            }
            ++taps.count;
        }
    }
    return axis;
}

QRect Resampler::TargetArea(const QRect& source) const
{
    // Each edge is pushed one pixel further out so that rounding in the ratio cannot miss a target
    // pixel. For example, at ratio 2, source columns 10 to 19 give target columns 4 to 10 before
    // the result is clipped to the target.
    const int left = int(std::floor(source.left() / ratioX_)) - 1;
    const int top = int(std::floor(source.top() / ratioY_)) - 1;
    const int right = int(std::ceil((source.right() + 1) / ratioX_)) + 1;
    const int bottom = int(std::ceil((source.bottom() + 1) / ratioY_)) + 1;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(0, 0), Target());
}

void Resampler::Apply(const QImage& source, QImage& target, const QRect& area) const
{
    // Clipping to both the tap tables' size and the image keeps every written pixel inside the
    // tables and the target.
    const QRect out = area & QRect(QPoint(0, 0), Target()) & target.rect();
    if (out.isEmpty())
        return;
    // A whole screen after a resize: the lower half on a second core. Each pixel is computed
    // alone, so the halves meet without a seam.
    if (qint64(out.width()) * out.height() >= SplitPixels && out.height() >= 2) {
        const int half = out.height() / 2;
        target.detach();  // here, before two threads write into it
        // The lambda captures by reference, and get() below waits for it before those references
        // go out of scope.
        auto lower = std::async(std::launch::async, [&] {
            ApplyRows(source, target, QRect(out.left(), out.top() + half, out.width(), out.height() - half));
        });
        ApplyRows(source, target, QRect(out.left(), out.top(), out.width(), half));
        // get() also rethrows any exception the second thread raised.
        lower.get();
        return;
    }
    ApplyRows(source, target, out);
}

void Resampler::ApplyRows(const QImage& source, QImage& target, const QRect& out) const
{
    // Across first, once per source row the area needs, then down: each target pixel is
    // still the same weighted sum, in fewer steps.
    const int firstRow = rows_[out.top()].first;
    // The buffer covers the source rows from the area's top row's first tap to its bottom row's
    // last tap.
    const int lastRow = rows_[out.bottom()].first + rows_[out.bottom()].count - 1;
    const int values = out.width() * 3;
    // A 16-bit value holds one channel sum across, at most 255·256 = 65280.
    std::vector<quint16> across(std::size_t(lastRow - firstRow + 1) * values);
    const uchar* bits = source.constBits();
    const qsizetype stride = source.bytesPerLine();
    for (int sy = firstRow; sy <= lastRow; ++sy) {
        const QRgb* from = reinterpret_cast<const QRgb*>(bits + stride * sy);
        quint16* to = &across[std::size_t(sy - firstRow) * values];
        for (int x = 0; x < out.width(); ++x) {
            const Taps& c = columns_[out.left() + x];
            // Axis's padding keeps p[2] inside the source row.
            const QRgb* p = from + c.first;
            const unsigned w0 = c.weight[0], w1 = c.weight[1], w2 = c.weight[2];
            const unsigned r = qRed(p[0]) * w0 + qRed(p[1]) * w1 + qRed(p[2]) * w2;
            const unsigned g = qGreen(p[0]) * w0 + qGreen(p[1]) * w1 + qGreen(p[2]) * w2;
            const unsigned b = qBlue(p[0]) * w0 + qBlue(p[1]) * w1 + qBlue(p[2]) * w2;
            to[3 * x] = quint16(r);
            to[3 * x + 1] = quint16(g);
            to[3 * x + 2] = quint16(b);
        }
    }
    std::vector<quint32> down(values);
    for (int y = out.top(); y <= out.bottom(); ++y) {
        const Taps& row = rows_[y];
        const quint16* __restrict a = &across[std::size_t(row.first - firstRow) * values];
        const quint16* __restrict b = a + values;
        const quint16* __restrict c = b + values;
        const quint32 w0 = row.weight[0], w1 = row.weight[1], w2 = row.weight[2];
        quint32* __restrict sum = down.data();
        for (int k = 0; k < values; ++k)
            sum[k] = 32768u + a[k] * w0 + b[k] * w1 + c[k] * w2;
        QRgb* line = reinterpret_cast<QRgb*>(target.bits() + target.bytesPerLine() * y) + out.left();
        for (int x = 0; x < out.width(); ++x)
            line[x] = qRgb(down[3 * x] >> 16, down[3 * x + 1] >> 16, down[3 * x + 2] >> 16);
    }
}

} // namespace toolkit
