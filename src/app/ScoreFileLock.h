#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Keeps other Kebda windows from writing the same score file, for as long as it lives. The
// lock is a file beside the score file; one left by a run that crashed is taken over.
class ScoreFileLock {
public:
    enum class Outcome {
        Held,        // this window may write the scores
        InUse,       // another Kebda window writes them
        Unavailable  // no lock can be made there (a read-only folder, say): nothing to guard
    };

    explicit ScoreFileLock(const QString& scoreFileName);

    Outcome State() const { return state_; }

private:
    std::unique_ptr<QLockFile> lock_;
    Outcome state_ = Outcome::Unavailable;
};
