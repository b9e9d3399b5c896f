#include "writefaults.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <strings.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace writefaults {

namespace {

Plan gPlan;
std::atomic<bool> gActive{false};
std::atomic<long> gSeen{0};

const char *const kSuffix = "KV_WRITEFAULT_SUFFIX";
const char *const kFailFrom = "KV_WRITEFAULT_FAIL_FROM";
const char *const kFailCount = "KV_WRITEFAULT_FAIL_COUNT";
const char *const kDieAt = "KV_WRITEFAULT_DIE_AT";
const char *const kPiece = "KV_WRITEFAULT_PIECE";
const char *const kPause = "KV_WRITEFAULT_HEADER_PAUSE_MS";

bool matches(int fd)
{
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    if (gPlan.fileSuffix.isEmpty())
        return true;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t length = ::readlink(link, path, sizeof path);
    const qsizetype suffix = gPlan.fileSuffix.size();
    return length >= suffix && ::strncasecmp(path + length - suffix, gPlan.fileSuffix.constData(), size_t(suffix)) == 0;
}

// What a write meets before it reaches the file.
struct Verdict
{
    bool fail = false;
    size_t size = 0;     // the bytes it may write
    bool pause = false;  // a pause follows it
};

Verdict judge(int fd, size_t size, off_t offset)
{
    Verdict verdict{false, size, false};
    if (!gActive.load() || !matches(fd))
        return verdict;
    const long n = ++gSeen;
    if (gPlan.dieAt > 0 && n == gPlan.dieAt)
        ::raise(SIGKILL);
    if (gPlan.failFrom > 0 && n >= gPlan.failFrom && n < gPlan.failFrom + gPlan.failCount) {
        verdict.fail = true;
        return verdict;
    }
    if (gPlan.pieceBytes > 0)
        verdict.size = std::min(size, size_t(gPlan.pieceBytes));
    verdict.pause = gPlan.headerPauseMs > 0 && offset == 0;
    return verdict;
}

void pauseAfter(const Verdict &verdict)
{
    if (!verdict.pause)
        return;
    struct timespec pause {};
    pause.tv_sec = gPlan.headerPauseMs / 1000;
    pause.tv_nsec = long(gPlan.headerPauseMs % 1000) * 1000000L;
    ::nanosleep(&pause, nullptr);
}

template<typename Function>
Function real(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

long number(const QProcessEnvironment &environment, const char *name)
{
    return environment.value(QString::fromLatin1(name)).toLong();
}

} // namespace

void setPlan(const Plan &plan)
{
    gActive = false;
    gPlan = plan;
    gSeen = 0;
    gActive = plan.failFrom > 0 || plan.dieAt > 0 || plan.pieceBytes > 0 || plan.headerPauseMs > 0;
}

long writesSeen()
{
    return gSeen.load();
}

QProcessEnvironment environmentWith(const Plan &plan)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kSuffix), QString::fromLatin1(plan.fileSuffix));
    environment.insert(QString::fromLatin1(kFailFrom), QString::number(plan.failFrom));
    environment.insert(QString::fromLatin1(kFailCount), QString::number(plan.failCount));
    environment.insert(QString::fromLatin1(kDieAt), QString::number(plan.dieAt));
    environment.insert(QString::fromLatin1(kPiece), QString::number(plan.pieceBytes));
    environment.insert(QString::fromLatin1(kPause), QString::number(plan.headerPauseMs));
    return environment;
}

void planFromEnvironment()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    Plan plan;
    plan.fileSuffix = environment.value(QString::fromLatin1(kSuffix)).toLocal8Bit();
    plan.failFrom = number(environment, kFailFrom);
    plan.failCount = number(environment, kFailCount);
    plan.dieAt = number(environment, kDieAt);
    plan.pieceBytes = number(environment, kPiece);
    plan.headerPauseMs = int(number(environment, kPause));
    setPlan(plan);
}

} // namespace writefaults

using writefaults::judge;
using writefaults::pauseAfter;
using writefaults::real;

namespace {

// A positioned write through the plan to the C library's own function.
template<typename Next, typename Offset>
ssize_t positionedWrite(Next next, int fd, const void *data, size_t size, Offset offset)
{
    const auto verdict = judge(fd, size, off_t(offset));
    if (verdict.fail) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t written = next(fd, data, verdict.size, offset);
    pauseAfter(verdict);
    return written;
}

} // namespace

// The table layer writes with pwrite, Qt's files with write; both pass here first.
extern "C" ssize_t pwrite(int fd, const void *data, size_t size, off_t offset) noexcept
{
    static const auto next = real<ssize_t (*)(int, const void *, size_t, off_t)>("pwrite");
    return positionedWrite(next, fd, data, size, offset);
}

extern "C" ssize_t pwrite64(int fd, const void *data, size_t size, off64_t offset) noexcept
{
    static const auto next = real<ssize_t (*)(int, const void *, size_t, off64_t)>("pwrite64");
    return positionedWrite(next, fd, data, size, offset);
}

extern "C" ssize_t write(int fd, const void *data, size_t size) noexcept
{
    static const auto next = real<ssize_t (*)(int, const void *, size_t)>("write");
    const auto verdict = judge(fd, size, -1);
    if (verdict.fail) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, data, verdict.size);
}

extern "C" ssize_t pwritev(int fd, const struct iovec *parts, int count, off_t offset) noexcept
{
    static const auto next = real<ssize_t (*)(int, const struct iovec *, int, off_t)>("pwritev");
    size_t size = 0;
    for (int i = 0; i < count; ++i)
        size += parts[i].iov_len;
    const auto verdict = judge(fd, size, offset);
    if (verdict.fail) {
        errno = ENOSPC;
        return -1;
    }
    // Pieces are for pwrite and write only: a vector write goes whole.
    const ssize_t written = next(fd, parts, count, offset);
    pauseAfter(verdict);
    return written;
}
