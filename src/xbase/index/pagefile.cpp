#include "xbase/index/pagefile.h"

#include "xbase/index/indexio.h"

#include "platform/error/systemerror.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace xbase {

namespace {

// The lock byte: beyond the largest index file we read (indexio::kMaxFileSize).
constexpr off_t kLockByte = off_t(1) << 40;

std::atomic<quint64> gBytesWritten{0};

bool lockRange(int fd, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = kLockByte;
    lock.l_len = 1;
    while (::fcntl(fd, type == F_UNLCK ? F_OFD_SETLK : F_OFD_SETLKW, &lock) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

bool writeAll(int fd, const char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(size), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        gBytesWritten += quint64(n);
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

} // namespace

PageFile::PageFile(QString hostPath, int pageSize, int headerSize, indexio::CounterField counter)
    : mHostPath(std::move(hostPath)), mNativePath(QFile::encodeName(mHostPath)), mPageSize(pageSize),
      mHeaderSize(headerSize), mCounterField(counter)
{
}

PageFile::~PageFile()
{
    close();
}

bool PageFile::fail(const QString &what, QString *reason) const
{
    if (reason)
        *reason = QStringLiteral("Die Indexdatei %1 %2: %3")
                      .arg(mHostPath, what, kv::systemErrorText(errno));
    return false;
}

bool PageFile::open(bool writable, QString *reason, bool evenIfShort)
{
    close();
    mFd = ::open(mNativePath.constData(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (mFd < 0)
        return fail(QStringLiteral("kann nicht geöffnet werden"), reason);
    mWritable = writable;
    // Size and counter of one state of the file: no writer is half way.
    if (!lockRange(mFd, F_RDLCK)) {
        fail(QStringLiteral("kann nicht gesperrt werden"), reason);
        close();
        return false;
    }
    const bool opened = readSizeAndCounter(reason, evenIfShort);
    lockRange(mFd, F_UNLCK);
    if (!opened)
        close();
    return opened;
}

bool PageFile::readSizeAndCounter(QString *reason, bool evenIfShort)
{
    struct stat info;
    if (::fstat(mFd, &info) != 0 || (info.st_size < mHeaderSize && !evenIfShort)) {
        if (reason)
            *reason = QStringLiteral("Die Indexdatei %1 ist zu kurz.").arg(mHostPath);
        return false;
    }
    mEnd = info.st_size;
    mOpenInode = info.st_ino;
    mOpenDevice = info.st_dev;
    if (mEnd >= mHeaderSize && !mapHeader())
        return fail(QStringLiteral("kann nicht gelesen werden"), reason);
    mKnownCounter = fileCounter();
    return true;
}

void PageFile::readEnd()
{
    struct stat info;
    if (::fstat(mFd, &info) != 0)
        throw indexio::Damage{QStringLiteral("Größe nicht lesbar")};
    mEnd = info.st_size;
}

void PageFile::close()
{
    unmapHeader();
    if (mFd >= 0)
        ::close(mFd);
    mFd = -1;
    mPages.clear();
    mAges.clear();
    mDirty.clear();
}

bool PageFile::mapHeader()
{
    void *map = ::mmap(nullptr, size_t(mHeaderSize), PROT_READ, MAP_SHARED, mFd, 0);
    if (map == MAP_FAILED)
        return false;
    mHeader = static_cast<const char *>(map);
    return true;
}

void PageFile::unmapHeader()
{
    if (mHeader)
        ::munmap(const_cast<char *>(mHeader), size_t(mHeaderSize));
    mHeader = nullptr;
}

PageFile::Cached &PageFile::load(quint32 offset)
{
    if (auto it = mPages.find(offset); it != mPages.end()) {
        touch(it->second);
        return it->second;
    }
    if (offset % quint32(mPageSize) != 0)
        throw indexio::Damage{QStringLiteral("Seitenverweis %1 außerhalb der Datei").arg(offset)};
    evict();
    // Read under the shared lock, so that no writer is half way through, and
    // only while the cached pages still belong to the file's state.
    const bool locked = !mExclusive;
    if (locked)
        lockShared();
    struct Unlock
    {
        PageFile *file;
        bool locked;
        ~Unlock()
        {
            if (locked)
                file->unlock();
        }
    } unlockAtEnd{this, locked};
    if (locked && !isCurrent())
        throw StaleCache{};
    // The end as another writer left it counts only under a lock: read
    // without one, it may lag behind the counter.
    if (qint64(offset) + mPageSize > mEnd && locked)
        readEnd();
    if (qint64(offset) + mPageSize > mEnd)
        throw indexio::Damage{QStringLiteral("Seitenverweis %1 außerhalb der Datei").arg(offset)};
    QByteArray bytes(mPageSize, '\0');
    qint64 done = 0;
    while (done < mPageSize) {
        const ssize_t n = ::pread(mFd, bytes.data() + done, size_t(mPageSize - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw indexio::Damage{QStringLiteral("Seite %1 nicht lesbar").arg(offset)};
        if (n == 0)
            break; // appended here but not written yet: zeros
        done += n;
    }
    mAges.push_back(offset);
    Cached &cached = mPages[offset];
    cached.bytes = std::move(bytes);
    cached.age = std::prev(mAges.end());
    return cached;
}

void PageFile::markDirty(Cached &cached, quint32 offset)
{
    if (!cached.dirty) {
        cached.dirty = true;
        mDirty.push_back(offset);
    }
}

void PageFile::touch(Cached &cached)
{
    // Moved to the young end in place: the iterator stays valid, nothing is allocated.
    mAges.splice(mAges.end(), mAges, cached.age);
}

void PageFile::evict()
{
    // Changed pages stay until they are written.
    for (auto it = mAges.begin(); mPages.size() >= kCachePages && it != mAges.end();) {
        if (mPages.at(*it).dirty) {
            ++it;
            continue;
        }
        mPages.erase(*it);
        it = mAges.erase(it);
    }
}

const char *PageFile::page(quint32 offset)
{
    return load(offset).bytes.constData();
}

char *PageFile::writablePage(quint32 offset)
{
    Cached &cached = load(offset);
    markDirty(cached, offset);
    return cached.bytes.data();
}

quint32 PageFile::appendPage()
{
    const quint32 offset = quint32(mEnd);
    mEnd += mPageSize;
    evict();
    mAges.push_back(offset);
    Cached &cached = mPages[offset];
    cached.bytes = QByteArray(mPageSize, '\0');
    cached.age = std::prev(mAges.end());
    markDirty(cached, offset);
    return offset;
}

std::vector<std::pair<quint32, QByteArray>> PageFile::dirtyPages() const
{
    std::vector<std::pair<quint32, QByteArray>> result;
    result.reserve(mDirty.size());
    for (const quint32 offset : mDirty)
        result.emplace_back(offset, mPages.at(offset).bytes);
    std::sort(result.begin(), result.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return result;
}

bool PageFile::flush(QString *reason)
{
    // New pages first, the file's own pages next, the header with the
    // counter last: a disk that runs full fails on the new pages, before
    // anything the file held has changed, and the counter never moves ahead
    // of the pages it counts.
    std::vector<std::pair<quint32, QByteArray>> pages = dirtyPages();
    const auto rank = [this](quint32 offset) { return offset == 0 ? 2 : qint64(offset) >= mLockedEnd ? 0 : 1; };
    std::stable_sort(pages.begin(), pages.end(),
                     [&rank](const auto &a, const auto &b) { return rank(a.first) < rank(b.first); });
    bool changedOwnPages = false;
    for (const auto &[offset, bytes] : pages) {
        changedOwnPages = changedOwnPages || qint64(offset) < mLockedEnd;
        if (!writeAll(mFd, bytes.constData(), bytes.size(), offset)) {
            const bool failed = fail(QStringLiteral("kann nicht geschrieben werden"), reason);
            // The file is as it was: the space the new pages took goes back.
            if (!changedOwnPages && ::ftruncate(mFd, off_t(mLockedEnd)) == 0)
                mEnd = mLockedEnd;
            return failed;
        }
    }
    for (const quint32 offset : mDirty)
        mPages.at(offset).dirty = false;
    mDirty.clear();
    return true;
}

void PageFile::discardChanges()
{
    mDirty.clear();
    dropCache();
}

quint32 PageFile::fileCounter() const
{
    if (!mHeader)
        return 0;
    quint32 value = 0;
    const auto *bytes = reinterpret_cast<const uchar *>(mHeader + mCounterField.offset);
    for (int i = 0; i < mCounterField.width; ++i) {
        const int at = mCounterField.bigEndian ? i : mCounterField.width - 1 - i;
        value = (value << 8) | bytes[at];
    }
    return value;
}

void PageFile::resync()
{
    dropCache();
    mKnownCounter = fileCounter();
}

void PageFile::setCounter(quint32 value)
{
    char *header = writablePage(0);
    for (int i = 0; i < mCounterField.width; ++i) {
        const int at = mCounterField.bigEndian ? mCounterField.width - 1 - i : i;
        header[mCounterField.offset + at] = char((value >> (8 * i)) & 0xFF);
    }
    const quint32 mask = mCounterField.width == 2 ? 0xFFFFu : 0xFFFFFFFFu;
    mKnownCounter = value & mask;
}

void PageFile::dropCache()
{
    ++mEpoch;
    mPages.clear();
    mAges.clear();
    mDirty.clear();
}

bool PageFile::writeRaw(qint64 offset, const QByteArray &bytes, QString *reason)
{
    dropCache();
    if (!writeAll(mFd, bytes.constData(), bytes.size(), offset))
        return fail(QStringLiteral("kann nicht geschrieben werden"), reason);
    mEnd = std::max(mEnd, offset + bytes.size());
    if (!mHeader && mEnd >= mHeaderSize && !mapHeader())
        return fail(QStringLiteral("kann nicht gelesen werden"), reason);
    return true;
}

bool PageFile::truncate(qint64 size, QString *reason)
{
    dropCache();
    const qint64 end = std::max<qint64>(size, mHeaderSize);
    if (::ftruncate(mFd, off_t(end)) != 0)
        return fail(QStringLiteral("kann nicht gekürzt werden"), reason);
    mEnd = end;
    return true;
}

qint64 PageFile::sizeWhileNamed() const
{
    // The open file keeps its identity while this descriptor holds it: only the name is asked.
    struct stat named;
    if (mFd < 0 || ::stat(mNativePath.constData(), &named) != 0 || named.st_ino != mOpenInode
        || named.st_dev != mOpenDevice)
        return -1;
    return named.st_size;
}

bool PageFile::replacedOnDisk() const
{
    return sizeWhileNamed() < 0;
}

void PageFile::lockShared()
{
    if (!lockRange(mFd, F_RDLCK))
        throw indexio::Damage{QStringLiteral("Sperre nicht möglich")};
}

bool PageFile::lockExclusiveAsNamed()
{
    if (!mWritable || !lockRange(mFd, F_WRLCK))
        throw indexio::Damage{QStringLiteral("Sperre nicht möglich")};
    mExclusive = true;
    // Asked by name under the lock: while the name leads to the open file, its
    // size is the end every writer before us left, as the descriptor would tell.
    const qint64 end = sizeWhileNamed();
    if (end < 0) {
        unlock();
        return false;
    }
    mEnd = end;
    mLockedEnd = mEnd;
    return true;
}

void PageFile::lockExclusive()
{
    if (!mWritable || !lockRange(mFd, F_WRLCK))
        throw indexio::Damage{QStringLiteral("Sperre nicht möglich")};
    mExclusive = true;
    // Where new pages go: only now is the end the one every writer before us left.
    try {
        readEnd();
    } catch (...) {
        unlock();
        throw;
    }
    mLockedEnd = mEnd;
}

void PageFile::unlock()
{
    lockRange(mFd, F_UNLCK);
    mExclusive = false;
}

quint64 PageFile::bytesWrittenTotal()
{
    return gBytesWritten;
}

} // namespace xbase
