/*
 * Opens a DealHistory lazily and holds on to it, and Usable is the gate that every call passes
 * through. A history that failed with DiskFull is replaced and reopened at the next call; after
 * any other failure the old object is kept, so the history stays off. The report callback is
 * called at most once per recorder.
 */
#include "history/HistoryRecorder.h"

#include <QDateTime>

namespace kebda {

HistoryRecorder::HistoryRecorder(QString path, Report report) : path_(std::move(path)), report_(std::move(report)) {}

HistoryRecorder::~HistoryRecorder() = default;

bool HistoryRecorder::Usable()
{
    // Only a missing history or a full disk leads to a fresh object and a new attempt at Open.
    if (!history_ || history_->Problem() == HistoryProblem::DiskFull) {
        history_ = std::make_unique<DealHistory>();
        history_->Open(path_);
    }
    if (history_->IsOpen())
        return true;
    // The window hears of the first problem only, even when later attempts fail again or for
    // another reason.
    if (!reported_) {
        reported_ = true;
        report_(history_->Problem(), history_->Detail());
    }
    return false;
}

std::optional<std::int64_t> HistoryRecorder::Record(const DealFacts& deal, const std::string& level,
                                                    const std::string& record, bool practice)
{
    if (!Usable())
        return std::nullopt;
    HistoryRow row;
    row.EndedAt = QDateTime::currentSecsSinceEpoch();
    row.Level = level;
    row.Deal = deal;
    row.Record = record;
    row.Practice = practice;
    if (!history_->Record(row)) {
        // Reports this failure at once if none has been reported yet; after a full disk, it also
        // reopens a fresh history for the next deal.
        Usable();
        return std::nullopt;
    }
    return history_->LastRecorded();
}

DealHistory* HistoryRecorder::History()
{
    return Usable() ? history_.get() : nullptr;
}

HistoryProblem HistoryRecorder::Problem() const
{
    // None until the history is first used.
    return history_ ? history_->Problem() : HistoryProblem::None;
}

QString HistoryRecorder::Detail() const
{
    return history_ ? history_->Detail() : QString();
}

} // namespace kebda
