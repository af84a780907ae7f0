/*
 * Wraps a QTimer whose timeout calls OnTimer when it is set, and enabling a running timer leaves
 * it untouched.
 */
#include "toolkit/Timer.h"

namespace toolkit {

Timer::Timer(int intervalMs)
{
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (OnTimer)
            OnTimer();
    });
}

void Timer::SetEnabled(bool enabled)
{
    if (enabled && !timer_.isActive())
        timer_.start();
    else if (!enabled)
        timer_.stop();
}

} // namespace toolkit
