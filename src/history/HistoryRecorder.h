#pragma once

#include "game/DealFacts.h"
#include "history/DealHistory.h"

#include <QString>

#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kebda {

// The window's side of the history: opens the file when it is first needed, stamps each
// ended deal with the clock, and tells the window once when the history cannot be kept. A
// history stopped by a full disk is tried again at the next deal, as room may have been made.
// The score file is none of its business.
class HistoryRecorder {
public:
    using Report = std::function<void(HistoryProblem problem, const QString& detail)>;

    HistoryRecorder(QString path, Report report);
    ~HistoryRecorder();

    // `record`: what plays the deal again (a deal record); `practice`: a deal that touched no
    // scores.
    // The row's key; none when the history could not take it.
    std::optional<std::int64_t> Record(const DealFacts& deal, const std::string& level, const std::string& record,
                                       bool practice = false);
    // The open history, or nullptr while it cannot be used.
    DealHistory* History();

    const QString& Path() const { return path_; }
    // Why the history cannot be used, None while it can (or has not been tried yet).
    HistoryProblem Problem() const;
    QString Detail() const;

private:
    bool Usable();

    QString path_;
    Report report_;
    std::unique_ptr<DealHistory> history_;
    bool reported_ = false;
};

} // namespace kebda
