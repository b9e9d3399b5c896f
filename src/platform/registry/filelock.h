#pragma once

#include <QString>

namespace kv {

// An exclusive advisory lock on a lock file (flock), held until unlock() or the
// end of the object. It conflicts with every other holder, in this process too,
// and the system drops it when a process dies.
class FileLock
{
public:
    // The lock file is created when missing and never removed.
    explicit FileLock(QString lockFile);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Takes the lock, trying again on the process clock for up to timeoutMs;
    // false when it stays taken or the lock file cannot be opened.
    bool lock(qint64 timeoutMs);

    // Gives the lock up.
    void unlock();

    // Whether this object holds the lock.
    bool isLocked() const { return mFd >= 0; }

private:
    QString mPath;
    int mFd = -1;
};

} // namespace kv
