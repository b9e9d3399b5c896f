#pragma once

#include <QString>
#include <QtGlobal>

#include <utility>

namespace xbase {

// An open host file (one open file description) with positioned reads and
// writes and Linux open-file-description byte-range locks. Locks belong to
// the description: two HostFile objects on one file conflict even inside one
// process, and closing one leaves the other's locks alone. Failures raise a
// table-layer error that names the file by its Windows-form name.
class HostFile
{
public:
    HostFile() = default;
    ~HostFile();
    HostFile(HostFile &&other) noexcept;
    HostFile &operator=(HostFile &&other) noexcept;
    HostFile(const HostFile &) = delete;
    HostFile &operator=(const HostFile &) = delete;

    // Opens an existing file for reading, or for reading and writing; false
    // with the system's reason when it cannot be opened.
    bool open(const QString &hostPath, bool writable, const QString &windowsName, QString *reason = nullptr);

    // Releases the descriptor and with it every lock taken through it.
    void close();

    bool isOpen() const { return mFd >= 0; }
    bool isWritable() const { return mWritable; }

    // The descriptor, for a mapping of the file (FileMapping).
    int descriptor() const { return mFd; }

    // The Windows-form name used in error messages.
    const QString &windowsName() const { return mWindowsName; }

    // Current size in bytes.
    qint64 size() const;

    // Reads up to size bytes at offset; fewer only at the end of the file.
    qint64 read(qint64 offset, char *data, qint64 size) const;

    // Writes all bytes at offset.
    void write(qint64 offset, const char *data, qint64 size);

    // Cuts or extends the file.
    void truncate(qint64 size);

    // Flushes written data to the disk.
    void sync();

    // Takes a lock on [start, start + length) at once; false when another
    // description holds a conflicting lock. Shared locks work on read-only files.
    bool tryLock(qint64 start, qint64 length, bool exclusive);

    // Whether tryLock would be granted now, without taking the lock: one
    // system call where taking and giving back are two.
    bool canLock(qint64 start, qint64 length, bool exclusive) const;

    // Takes a lock, waiting for the holder. Only for the short internal
    // sections during which no caller code runs.
    void lockWaiting(qint64 start, qint64 length, bool exclusive);

    // Takes a lock with a queued (blocking) request that the kernel grants as
    // soon as the holders let go, given up after timeoutMs of real time; false
    // then. The request is interrupted by a timer signal aimed at this thread
    // (SIGRTMIN + 1, whose handler the table layer installs on first use).
    bool lockWithin(qint64 start, qint64 length, bool exclusive, qint64 timeoutMs);

    // Releases the range.
    void unlock(qint64 start, qint64 length);

private:
    [[noreturn]] void raiseIo(const QString &what) const;

    int mFd = -1;
    bool mWritable = false;
    QString mWindowsName;
};

} // namespace xbase
