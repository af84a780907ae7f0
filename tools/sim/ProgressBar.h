#pragma once

#include <cstdio>

namespace kebda::sim {

// A bar on a terminal for long runs; silent when the stream is not a terminal or the run
// is short, so redirected output stays clean.
class ProgressBar {
public:
    ProgressBar(std::FILE* terminal, long long total);
    ~ProgressBar();

    void Advance(long long done);

private:
    void Draw(long long done);

    std::FILE* out_;  // null when silent
    long long total_;
    int shownPercent_ = -1;
};

} // namespace kebda::sim
