#include "xbase/filemapping.h"

#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cstring>

#include <sys/mman.h>
#include <sys/stat.h>

namespace xbase {

namespace {

// The copy in progress on this thread, for the bus error handler.
thread_local sigjmp_buf *tCopying = nullptr;
struct sigaction gPreviousBusAction;

void onBusError(int signal, siginfo_t *, void *)
{
    if (tCopying)
        siglongjmp(*tCopying, 1);
    // Not one of our copies: what was there before us decides.
    ::sigaction(SIGBUS, &gPreviousBusAction, nullptr);
    ::raise(signal);
}

void catchBusErrors()
{
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        // No deferral, so that jumping out leaves the signal mask as it was
        // and the copy needs no system call to save it.
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        return ::sigaction(SIGBUS, &action, &gPreviousBusAction) == 0;
    }();
    Q_UNUSED(installed);
}

// Copies from the mapping; false when the pages are gone (the file shrank).
bool guardedCopy(char *out, const char *from, size_t size)
{
    sigjmp_buf env;
    if (sigsetjmp(env, 0) != 0) {
        tCopying = nullptr;
        return false;
    }
    tCopying = &env;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(out, from, size);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    tCopying = nullptr;
    return true;
}

} // namespace

FileMapping::~FileMapping()
{
    reset();
}

void FileMapping::reset()
{
    if (mData)
        ::munmap(const_cast<char *>(mData), size_t(mSize));
    mData = nullptr;
    mSize = 0;
}

bool FileMapping::mapTo(int fd)
{
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return false;
    if (mData && info.st_size == mSize)
        return true; // the file did not grow: a read beyond it stays beyond
    reset();
    if (info.st_size <= 0)
        return false;
    void *map = ::mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_SHARED, fd, 0);
    if (map == MAP_FAILED)
        return false;
    catchBusErrors();
    mData = static_cast<const char *>(map);
    mSize = info.st_size;
    return true;
}

bool FileMapping::copy(int fd, qint64 offset, char *out, qint64 size)
{
    if (offset < 0 || size < 0)
        return false;
    if (offset + size > mSize && !mapTo(fd))
        return false;
    if (offset + size > mSize)
        return false;
    return guardedCopy(out, mData + offset, size_t(size));
}

} // namespace xbase
