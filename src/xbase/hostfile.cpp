#include "xbase/hostfile.h"

#include "xbase/xbaseerror.h"

#include "platform/error/systemerror.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace xbase {

namespace {

QString systemReason(int error)
{
    return kv::systemErrorText(error);
}

} // namespace

HostFile::~HostFile()
{
    close();
}

HostFile::HostFile(HostFile &&other) noexcept
    : mFd(std::exchange(other.mFd, -1))
    , mWritable(other.mWritable)
    , mWindowsName(std::move(other.mWindowsName))
{
}

HostFile &HostFile::operator=(HostFile &&other) noexcept
{
    if (this != &other) {
        close();
        mFd = std::exchange(other.mFd, -1);
        mWritable = other.mWritable;
        mWindowsName = std::move(other.mWindowsName);
    }
    return *this;
}

bool HostFile::open(const QString &hostPath, bool writable, const QString &windowsName, QString *reason)
{
    close();
    mWindowsName = windowsName;
    const QByteArray path = QFile::encodeName(hostPath);
    mFd = ::open(path.constData(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (mFd < 0) {
        if (reason)
            *reason = systemReason(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(mFd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (reason)
            *reason = QStringLiteral("keine gewöhnliche Datei");
        close();
        return false;
    }
    mWritable = writable;
    return true;
}

void HostFile::close()
{
    if (mFd >= 0)
        ::close(mFd);
    mFd = -1;
    mWritable = false;
}

qint64 HostFile::size() const
{
    struct stat info {};
    if (::fstat(mFd, &info) != 0)
        raiseIo(QStringLiteral("Größe"));
    return info.st_size;
}

qint64 HostFile::read(qint64 offset, char *data, qint64 size) const
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(mFd, data + done, size_t(size - done), off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            raiseIo(QStringLiteral("Lesen"));
        }
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

void HostFile::write(qint64 offset, const char *data, qint64 size)
{
    if (!mWritable) {
        errno = EBADF;
        raiseIo(QStringLiteral("Schreiben"));
    }
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(mFd, data + done, size_t(size - done), off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            raiseIo(QStringLiteral("Schreiben"));
        }
        done += n;
    }
}

void HostFile::truncate(qint64 size)
{
    if (::ftruncate(mFd, off_t(size)) != 0)
        raiseIo(QStringLiteral("Kürzen"));
}

void HostFile::sync()
{
    if (::fdatasync(mFd) != 0)
        raiseIo(QStringLiteral("Sichern"));
}

namespace {

// A lock request of a type on a byte range.
struct flock rangeLock(short type, qint64 start, qint64 length)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = off_t(start);
    lock.l_len = off_t(length);
    return lock;
}

// One fcntl lock request on a byte range, repeated when a signal interrupts
// it; 0 or the error number.
int lockRange(int fd, int command, short type, qint64 start, qint64 length)
{
    struct flock lock = rangeLock(type, start, length);
    while (::fcntl(fd, command, &lock) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

} // namespace

bool HostFile::tryLock(qint64 start, qint64 length, bool exclusive)
{
    const int error = lockRange(mFd, F_OFD_SETLK, exclusive ? F_WRLCK : F_RDLCK, start, length);
    if (error == EAGAIN || error == EACCES)
        return false;
    if (error != 0) {
        errno = error;
        raiseIo(QStringLiteral("Sperren"));
    }
    return true;
}

bool HostFile::canLock(qint64 start, qint64 length, bool exclusive) const
{
    struct flock lock = rangeLock(exclusive ? F_WRLCK : F_RDLCK, start, length);
    while (::fcntl(mFd, F_OFD_GETLK, &lock) != 0) {
        if (errno != EINTR)
            raiseIo(QStringLiteral("Sperren"));
    }
    return lock.l_type == F_UNLCK;
}

void HostFile::lockWaiting(qint64 start, qint64 length, bool exclusive)
{
    if (const int error = lockRange(mFd, F_OFD_SETLKW, exclusive ? F_WRLCK : F_RDLCK, start, length)) {
        errno = error;
        raiseIo(QStringLiteral("Sperren"));
    }
}

namespace {

void wakeUp(int)
{
}

// The signal that ends a timed lock request. Its handler does nothing and is
// installed without SA_RESTART, so that the waiting request returns EINTR.
int wakeSignal()
{
    static const int signal = [] {
        const int number = SIGRTMIN + 1;
        struct sigaction action {};
        action.sa_handler = wakeUp;
        sigemptyset(&action.sa_mask);
        ::sigaction(number, &action, nullptr);
        return number;
    }();
    return signal;
}

// A one-shot timer that sends the wake signal to the calling thread.
class WakeTimer
{
public:
    explicit WakeTimer(qint64 ms)
    {
        struct sigevent event {};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = wakeSignal();
        event._sigev_un._tid = ::gettid();
        if (::timer_create(CLOCK_MONOTONIC, &event, &mTimer) != 0)
            return;
        mArmed = true;
        struct itimerspec spec {};
        spec.it_value.tv_sec = time_t(ms / 1000);
        spec.it_value.tv_nsec = long(ms % 1000) * 1000000L;
        ::timer_settime(mTimer, 0, &spec, nullptr);
    }
    ~WakeTimer()
    {
        if (mArmed)
            ::timer_delete(mTimer);
    }
    WakeTimer(const WakeTimer &) = delete;
    WakeTimer &operator=(const WakeTimer &) = delete;

    bool isArmed() const { return mArmed; }

    bool expired() const
    {
        struct itimerspec left {};
        ::timer_gettime(mTimer, &left);
        return left.it_value.tv_sec == 0 && left.it_value.tv_nsec == 0;
    }

private:
    timer_t mTimer {};
    bool mArmed = false;
};

} // namespace

bool HostFile::lockWithin(qint64 start, qint64 length, bool exclusive, qint64 timeoutMs)
{
    if (tryLock(start, length, exclusive))
        return true;
    if (timeoutMs <= 0)
        return false;
    const WakeTimer timer(timeoutMs);
    if (!timer.isArmed())
        raiseIo(QStringLiteral("Sperren"));
    struct flock lock = rangeLock(exclusive ? F_WRLCK : F_RDLCK, start, length);
    while (::fcntl(mFd, F_OFD_SETLKW, &lock) != 0) {
        if (errno != EINTR)
            raiseIo(QStringLiteral("Sperren"));
        if (timer.expired())
            return false;
    }
    return true;
}

void HostFile::unlock(qint64 start, qint64 length)
{
    if (const int error = lockRange(mFd, F_OFD_SETLK, F_UNLCK, start, length)) {
        errno = error;
        raiseIo(QStringLiteral("Entsperren"));
    }
}

void HostFile::raiseIo(const QString &what) const
{
    const int error = errno;
    raiseError(kv::GenCode::Io,
               QStringLiteral("%1 der Datei %2 fehlgeschlagen: %3").arg(what, mWindowsName, systemReason(error)),
               mWindowsName);
}

} // namespace xbase
