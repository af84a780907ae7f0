#pragma once

#include "history/DealHistory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kebda::sim {

// Writes a run's deals into a history file of the game's own schema, in large transactions
// so that a long history is made in seconds. The deals are dated one every DealSpacing
// seconds, the last one now, so the history reads like evenings of play.
class SimHistory {
public:
    static constexpr std::int64_t DealSpacing = 150;

    // Throws std::runtime_error with a message for the user when the file cannot be used.
    // `level` names the computer players' level on every row.
    SimHistory(const std::string& path, long long deals, std::int64_t now, std::string level);
    ~SimHistory();

    // `record`: what plays the deal again; empty when it was not kept.
    void Add(const DealFacts& deal, std::string record);
    // Writes what is still pending; throws like the constructor when any write failed.
    void Finish();

private:
    void Flush();

    DealHistory history_;
    std::vector<HistoryRow> pending_;
    std::int64_t nextTime_;
    std::string level_;
};

} // namespace kebda::sim
