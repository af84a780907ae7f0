#include "toolkit/Resampler.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

Resampler::Resampler(QSize source, QSize target)
    : columns_(Axis(source.width(), target.width())), rows_(Axis(source.height(), target.height())),
      ratioX_(double(source.width()) / target.width()), ratioY_(double(source.height()) / target.height())
{
}

std::vector<Resampler::Taps> Resampler::Axis(int source, int target)
{
    std::vector<Taps> axis(target);
    const double ratio = double(source) / target;
    for (int o = 0; o < target; ++o) {
        const double a = o * ratio;
        const double b = std::min<double>(source, (o + 1) * ratio);
        Taps& taps = axis[o];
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
        taps.weight[heaviest] += 256 - sum;
    }
    return axis;
}

QRect Resampler::TargetArea(const QRect& source) const
{
    const int left = int(std::floor(source.left() / ratioX_)) - 1;
    const int top = int(std::floor(source.top() / ratioY_)) - 1;
    const int right = int(std::ceil((source.right() + 1) / ratioX_)) + 1;
    const int bottom = int(std::ceil((source.bottom() + 1) / ratioY_)) + 1;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(0, 0), Target());
}

void Resampler::Apply(const QImage& source, QImage& target, const QRect& area) const
{
    const QRect out = area & QRect(QPoint(0, 0), Target()) & target.rect();
    for (int y = out.top(); y <= out.bottom(); ++y) {
        const Taps& row = rows_[y];
        QRgb* line = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = out.left(); x <= out.right(); ++x) {
            const Taps& column = columns_[x];
            unsigned r = 0, g = 0, b = 0;
            for (int j = 0; j < row.count; ++j) {
                const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(row.first + j)) + column.first;
                unsigned lr = 0, lg = 0, lb = 0;
                for (int i = 0; i < column.count; ++i) {
                    const QRgb p = from[i];
                    lr += qRed(p) * column.weight[i];
                    lg += qGreen(p) * column.weight[i];
                    lb += qBlue(p) * column.weight[i];
                }
                r += lr * row.weight[j];
                g += lg * row.weight[j];
                b += lb * row.weight[j];
            }
            line[x] = qRgb((r + 32768) >> 16, (g + 32768) >> 16, (b + 32768) >> 16);
        }
    }
}

} // namespace toolkit
