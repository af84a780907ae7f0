#pragma once

#include <QTimer>

#include <functional>

namespace toolkit {

// A repeating timer. Enabling one that runs leaves its current period alone.
class Timer {
public:
    explicit Timer(int intervalMs);

    bool Enabled() const { return timer_.isActive(); }
    void SetEnabled(bool enabled);
    int Interval() const { return timer_.interval(); }
    // A running timer starts its new period now.
    void SetInterval(int intervalMs) { timer_.setInterval(intervalMs); }

    std::function<void()> OnTimer;

private:
    QTimer timer_;
};

} // namespace toolkit
