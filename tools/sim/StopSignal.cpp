#include "StopSignal.h"

#include <atomic>
#include <csignal>

namespace kebda::sim {

namespace {

constexpr int Signals[] = {SIGINT, SIGTERM};

// Lock-free, so that the handler may set it.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);

void AskToStop(int signal)
{
    received.store(signal);
    std::signal(signal, SIG_DFL);
}

} // namespace

StopSignal::StopSignal()
{
    received.store(0);
    for (int i = 0; i < 2; ++i) {
        previous_[i] = std::signal(Signals[i], AskToStop);
        // A run started to ignore them (nohup, a script's background job) goes on ignoring them.
        if (previous_[i] == SIG_IGN)
            std::signal(Signals[i], SIG_IGN);
    }
}

StopSignal::~StopSignal()
{
    for (int i = 0; i < 2; ++i)
        std::signal(Signals[i], previous_[i]);
}

int StopSignal::Received() const { return received.load(std::memory_order_relaxed); }

} // namespace kebda::sim
