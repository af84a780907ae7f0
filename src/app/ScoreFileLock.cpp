/*
 * Tries once, without waiting, to take the lock beside the score file and records who holds it;
 * TakeOver later takes another machine's lock.
 */
#include "app/ScoreFileLock.h"

#include <QSysInfo>

ScoreFileLock::ScoreFileLock(const QString& scoreFileName)
    : lock_(std::make_unique<QLockFile>(scoreFileName + QStringLiteral(".lock")))
{
    // Held for the window's whole life: never stale by age, only when its process is gone.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        state_ = Outcome::Held;
        return;
    }
    // Any failure other than another holder leaves the state Unavailable.
    if (lock_->error() != QLockFile::LockFailedError)
        return;
    state_ = Outcome::InUse;
    QString application;
    if (lock_->getLockInfo(&holderProcess_, &holderHost_, &application) && !holderHost_.isEmpty()
        && holderHost_ != QSysInfo::machineHostName())
        state_ = Outcome::HeldElsewhere;
}

bool ScoreFileLock::TakeOver()
{
    if (state_ != Outcome::HeldElsewhere)
        return state_ == Outcome::Held;
    lock_->removeStaleLockFile();
    if (lock_->tryLock(0))
        state_ = Outcome::Held;
    return state_ == Outcome::Held;
}
