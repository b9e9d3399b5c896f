#include "platform/registry/filelock.h"

#include "platform/clock/clock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kv {

namespace {

constexpr qint64 kRetryMs = 20;

} // namespace

FileLock::FileLock(QString lockFile)
    : mPath(std::move(lockFile))
{
}

FileLock::~FileLock()
{
    unlock();
}

bool FileLock::lock(qint64 timeoutMs)
{
    if (mFd >= 0)
        return true;
    const int fd = ::open(QFile::encodeName(mPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    Clock &clock = Clock::instance();
    const qint64 start = clock.nowMs();
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            mFd = fd;
            return true;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || clock.nowMs() - start >= timeoutMs)
            break;
        clock.sleepMs(kRetryMs);
    }
    ::close(fd);
    return false;
}

void FileLock::unlock()
{
    if (mFd < 0)
        return;
    ::flock(mFd, LOCK_UN);
    ::close(mFd);
    mFd = -1;
}

} // namespace kv
