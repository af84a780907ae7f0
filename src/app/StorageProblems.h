#pragma once

#include "history/DealHistory.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

// What the player is told when the files beside the scores fail: one message per fault, and
// it says what really goes on. A folder that cannot be written, or a full disk, stops the
// score file and the history alike and is told once for both, by whichever meets it first;
// a fault of one file alone is told by that file's own message. A score file saved again
// ends the run of failures, so a later fault is told anew.
class StorageProblems {
    Q_DECLARE_TR_FUNCTIONS(StorageProblems)

public:
    using Show = std::function<void(const QString&)>;

    explicit StorageProblems(Show show);

    // The score file could not be made at start-up, read at start-up, or saved.
    void ScoreFileNotCreated(const QString& file, int error, const QString& systemText);
    void ScoreFileNotRead(const QString& file, int error, const QString& systemText);
    void ScoreFileNotSaved(const QString& file, int error, const QString& systemText);
    void ScoreFileSaved();
    // Another window holds the scores: this one neither saves them nor keeps a history.
    void ScoreFileInUse(const QString& file);
    // The lock names a process on another machine, which may be long gone: take it over?
    static QString TakeOverQuestion(const QString& file, const QString& host, qint64 process);

    // The deal in progress could not be kept: it goes on in memory. Told once a run.
    void KeptDealNotSaved(const QString& file, int error, const QString& systemText);
    // A kept deal that cannot be continued was set aside under `asideName`, or could not be
    // moved (`asideName` empty, `asideError` why). `readError`: why it could not be read.
    enum class SetAsideReason { Damaged, Newer, Unreadable, ScoresChanged, OtherScoreFile };
    void KeptDealSetAside(const QString& file, SetAsideReason reason, int readError, const QString& asideName,
                          int asideError);

    // The history cannot be used this time.
    void HistoryUnusable(const QString& path, kebda::HistoryProblem problem, const QString& detail);
    // F3 with no history to show: why.
    QString NoHistoryText(const QString& path, kebda::HistoryProblem problem, const QString& detail) const;

private:
    enum class Cause { None, FolderReadOnly, DiskFull };
    // The system's reason in the player's words; its own (English) text only where none fit.
    static QString ReasonInWords(int error, const QString& systemText);
    static QString HistoryReason(kebda::HistoryProblem problem, const QString& detail);
    static Cause CauseOf(const QString& file, int error);
    static Cause CauseOf(const QString& path, kebda::HistoryProblem problem);
    // Tells a folder's fault unless it was told in this run; false for a file's own fault.
    bool TellFolderFault(Cause cause, const QString& file);

    Show show_;
    Cause told_ = Cause::None;    // the folder's fault told in this run of failures
    bool scoreFileFailing_ = false;  // told, and not saved since
    bool keptDealTold_ = false;
};
