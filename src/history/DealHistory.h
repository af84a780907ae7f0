#pragma once

#include "history/HistoryRow.h"

#include <QSqlDatabase>
#include <QString>

class QSqlError;

#include <span>
#include <vector>

namespace kebda {

// Why the history cannot be used.
// NotAFile: a folder stands in the file's place; NotAPlainFile: a pipe, a socket or a device,
// which SQLite would wait on for ever. NoDriver: Qt's SQLite driver, a plugin packaged apart
// from Qt SQL itself, is not installed.
enum class HistoryProblem {
    None, Locked, ReadOnly, Corrupt, NewerSchema, DiskFull, NotAFile, NotAPlainFile, NoDriver, Other
};

// The deal history in an SQLite file: one row per deal, written in a transaction of its own
// in WAL mode with full syncing, so a crash loses at most the deal being written. The schema
// carries its version and older files are migrated in place, never dropped. After the first
// failure the history stays off for the rest of the run.
class DealHistory {
public:
    static constexpr int SchemaVersion = 6;

    DealHistory();
    ~DealHistory();
    DealHistory(const DealHistory&) = delete;
    DealHistory& operator=(const DealHistory&) = delete;

    // Opens the file, creating or migrating it as needed.
    bool Open(const QString& path);
    bool IsOpen() const { return problem_ == HistoryProblem::None && db_.isOpen(); }

    bool Record(const HistoryRow& row) { return Record(std::span(&row, 1)); }
    // Many rows in one transaction, for a history made in bulk.
    bool Record(std::span<const HistoryRow> rows);
    // The key of the last row recorded; 0 before any.
    std::int64_t LastRecorded() const { return lastRecorded_; }
    // What the analysis of the deal of row `id` found; a later analysis replaces it.
    bool RecordMarks(std::int64_t id, const DealMarks& marks);
    // Every row, oldest first, with its marks when analysed; empty when the history is off.
    std::vector<HistoryRow> Load();
    bool Clear();

    HistoryProblem Problem() const { return problem_; }
    // The database's own words about the failure, for the message's detail.
    QString Detail() const { return detail_; }

private:
    bool Run(const QString& statement);
    bool Migrate(int fromVersion);
    bool Fail(const QSqlError& error);
    bool Fail(HistoryProblem problem, const QString& detail);

    QString connection_;
    QSqlDatabase db_;
    HistoryProblem problem_ = HistoryProblem::None;
    std::int64_t lastRecorded_ = 0;
    QString detail_;
};

} // namespace kebda
