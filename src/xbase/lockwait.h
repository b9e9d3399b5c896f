#pragma once

#include <QtGlobal>

namespace xbase {

class HostFile;

// How a handle waits for a lock that others hold: by default a queued
// (blocking) request that the kernel grants as soon as the holders let go,
// bounded in real time. Tests whose clock is fake install their own, so that
// a holder that never lets go costs them no real time.
class LockWait
{
public:
    virtual ~LockWait() = default;

    // Takes the lock on [start, start + length) of file, waiting up to
    // timeoutMs; false when the time ran out first.
    virtual bool acquire(HostFile &file, qint64 start, qint64 length, bool exclusive, qint64 timeoutMs) = 0;

    // The waiter in force for the process.
    static LockWait &instance();

    // Sets the process waiter; nullptr restores the queued one. The caller keeps ownership.
    static void setInstance(LockWait *wait);
};

// The waiter for a fake clock (tests): a lock held elsewhere is asked for
// once, then the time allowed is slept on the process clock, which a fake
// clock passes at once.
class LockWaitOnClock : public LockWait
{
public:
    bool acquire(HostFile &file, qint64 start, qint64 length, bool exclusive, qint64 timeoutMs) override;
};

// Installs a waiter for the lifetime of the scope (tests).
class LockWaitScope
{
public:
    explicit LockWaitScope(LockWait &wait);
    ~LockWaitScope();
    LockWaitScope(const LockWaitScope &) = delete;
    LockWaitScope &operator=(const LockWaitScope &) = delete;

private:
    LockWait *mPrevious;
};

} // namespace xbase
