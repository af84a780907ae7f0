/*
 * Buffers one HistoryRow per deal, stamped with evenly spaced times, and writes the rows to
 * DealHistory in batches of BatchSize. Finish writes the remainder and turns any earlier write
 * failure into an exception.
 */
#include "SimHistory.h"

#include <stdexcept>
#include <utility>

namespace kebda::sim {

namespace {

constexpr std::size_t BatchSize = 10'000;

} // namespace

// The first deal is dated so that the last one falls on now; for example, 3 deals with now 1000
// get 700, 850 and 1000.
SimHistory::SimHistory(const std::string& path, long long deals, std::int64_t now, std::string level)
    : nextTime_(now - (deals - 1) * DealSpacing), level_(std::move(level))
{
    if (!history_.Open(QString::fromStdString(path)))
        throw std::runtime_error("cannot use the history " + path + ": " + history_.Detail().toStdString());
    pending_.reserve(BatchSize);
}

SimHistory::~SimHistory() = default;

void SimHistory::Add(const DealFacts& deal, std::string record)
{
    HistoryRow row;
    row.Record = std::move(record);
    row.EndedAt = nextTime_;
    row.Deal = deal;
    row.Level = level_;
    nextTime_ += DealSpacing;
    pending_.push_back(std::move(row));
    if (pending_.size() == BatchSize)
        Flush();
}

void SimHistory::Finish()
{
    Flush();
    if (!history_.IsOpen())
        throw std::runtime_error("cannot write the history: " + history_.Detail().toStdString());
}

void SimHistory::Flush()
{
    // A failure closes the history; Finish reports it.
    history_.Record(pending_);
    // The pending rows are cleared whether or not the write succeeded.
    pending_.clear();
}

} // namespace kebda::sim
