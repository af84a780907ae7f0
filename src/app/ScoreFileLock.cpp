#include "app/ScoreFileLock.h"

ScoreFileLock::ScoreFileLock(const QString& scoreFileName)
    : lock_(std::make_unique<QLockFile>(scoreFileName + QStringLiteral(".lock")))
{
    // Held for the window's whole life: never stale by age, only when its process is gone.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        state_ = Outcome::Held;
    else if (lock_->error() == QLockFile::LockFailedError)
        state_ = Outcome::InUse;
}
