#pragma once

#include "game/DealFacts.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kebda {

// The computer players' levels as the history names them.
inline const std::string ClassicLevel = "klasszikus";
inline const std::string ErosLevel = "eros";

// What the analysis of a deal found in seat 1's decisions: the points its marked decisions
// lost against the best option, as seat 1 could have known it, and how many were marked.
struct DealMarks {
    double PointsLeft = 0;
    int Mistakes = 0;
    int Blunders = 0;
    bool operator==(const DealMarks&) const = default;
};

// One deal of the history: what it came to, when it ended and against which computer level,
// and what plays it again (a deal record; empty in rows written before deals were recorded).
// A practice deal changed no score file and counts in no figure but its own.
struct HistoryRow {
    std::int64_t Id = 0;       // the row's key, once it is in the history; not part of the deal
    std::int64_t EndedAt = 0;  // seconds since 1970-01-01 UTC
    std::string Level = ClassicLevel;
    DealFacts Deal;
    std::string Record;
    bool Practice = false;
    std::optional<DealMarks> Marks;  // once the deal is analysed; not part of the deal
    // The same deal, wherever it is kept.
    bool operator==(const HistoryRow& other) const
    {
        return EndedAt == other.EndedAt && Level == other.Level && Deal == other.Deal && Record == other.Record &&
               Practice == other.Practice;
    }
};

} // namespace kebda
