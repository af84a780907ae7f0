/*
 * Draws a text bar that is redrawn in place, with a carriage return, each time the whole percent
 * changes, and wiped when the bar is destroyed.
 */
#include "ProgressBar.h"

#include <unistd.h>

namespace kebda::sim {

namespace {

constexpr long long LongRun = 20000;  // deals; a shorter run is over before a bar would help
constexpr int Width = 40;

} // namespace

ProgressBar::ProgressBar(std::FILE* terminal, long long total)
    : out_(total >= LongRun && isatty(fileno(terminal)) ? terminal : nullptr), total_(total)
{
}

ProgressBar::~ProgressBar()
{
    if (out_ && shownPercent_ >= 0)
        std::fprintf(out_, "\r%*s\r", Width + 30, "");
}

void ProgressBar::Advance(long long done)
{
    if (out_ && static_cast<int>(100 * done / total_) != shownPercent_)
        Draw(done);
}

void ProgressBar::Draw(long long done)
{
    shownPercent_ = static_cast<int>(100 * done / total_);
    const int filled = static_cast<int>(Width * done / total_);
    char bar[Width + 1];
    for (int i = 0; i < Width; ++i)
        bar[i] = i < filled ? '#' : '.';
    bar[Width] = '\0';
    std::fprintf(out_, "\r[%s] %3d%% %lld/%lld", bar, shownPercent_, done, total_);
    std::fflush(out_);
}

} // namespace kebda::sim
