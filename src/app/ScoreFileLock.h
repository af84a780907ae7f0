#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Keeps other Kebda windows from writing the same score file, for as long as it lives. The
// lock is a file beside the score file naming the machine and the process that hold it; one
// left by a run on this machine that has ended is taken over. Whether a process named by
// another machine still runs cannot be seen from here: such a lock is the player's to take.
class ScoreFileLock {
public:
    enum class Outcome {
        Held,            // this window may write the scores
        InUse,           // another Kebda window on this machine writes them
        HeldElsewhere,   // a window on another machine holds them, or held them once
        Unavailable      // no lock can be made there (a read-only folder, say): nothing to guard
    };

    explicit ScoreFileLock(const QString& scoreFileName);

    Outcome State() const { return state_; }
    // Who holds a lock held elsewhere: the machine's name and the process there.
    const QString& Holder() const { return holderHost_; }
    qint64 HolderProcess() const { return holderProcess_; }

    // Removes a lock held elsewhere and takes it; true when this window now holds it.
    bool TakeOver();

private:
    std::unique_ptr<QLockFile> lock_;
    Outcome state_ = Outcome::Unavailable;
    QString holderHost_;
    qint64 holderProcess_ = 0;
};
