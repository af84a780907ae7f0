#pragma once

#include "ai/Eros.h"
#include "ai/Klasszikus.h"
#include "history/HistoryRow.h"

#include <string>

namespace kebda::fuzz {

// The computer players of a kept deal's level: the stronger one on a small budget, so that
// a deal plays again quickly under the fuzzer, and the classic players for any other level.
class KeptDealPlayers {
public:
    static constexpr int ErosMoveSamples = 4;
    static constexpr int ErosStartSamples = 16;

    explicit KeptDealPlayers(const std::string& level) : stronger_(level == ErosLevel) {}

    ComputerPlayer& Get() { return stronger_ ? static_cast<ComputerPlayer&>(eros_) : classic_; }

private:
    Klasszikus classic_;
    Eros eros_{ErosMoveSamples, ErosStartSamples};
    bool stronger_;
};

} // namespace kebda::fuzz
