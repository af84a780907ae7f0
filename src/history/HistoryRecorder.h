#pragma once

#include "game/DealFacts.h"
#include "history/DealHistory.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace kebda {

// The window's side of the history: opens the file when it is first needed, stamps each
// ended deal with the clock, and tells the player once when the history cannot be kept.
// The score file is none of its business.
class HistoryRecorder {
public:
    using Report = std::function<void(const QString&)>;

    HistoryRecorder(QString path, Report report);
    ~HistoryRecorder();

    void Record(const DealFacts& deal, const std::string& level);
    // The open history, or nullptr once it has failed.
    DealHistory* History();

private:
    bool Usable();

    QString path_;
    Report report_;
    std::unique_ptr<DealHistory> history_;
    bool reported_ = false;
};

// The one message for a history that cannot be used.
QString HistoryProblemText(HistoryProblem problem, const QString& path, const QString& detail);

} // namespace kebda
