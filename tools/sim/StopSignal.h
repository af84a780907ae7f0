#pragma once

namespace kebda::sim {

// While it lives, SIGINT (Ctrl+C) and SIGTERM do not end the program but ask the run to
// stop, so that it ends as a finished run does, its files complete; a second signal ends
// the program at once. A signal ignored when it is made stays ignored.
class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    // The signal that asked the run to stop, 0 while none did; for any thread to ask.
    int Received() const;

private:
    using Handler = void (*)(int);
    Handler previous_[2];
};

} // namespace kebda::sim
