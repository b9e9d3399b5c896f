#pragma once

#include <QByteArray>
#include <QString>

#include "xbase/index/indexio.h"

#include <list>
#include <unordered_map>
#include <vector>

namespace xbase {

// An index file read and written page by page. Pages are read through a
// small cache and changed there; flush() writes the changed ones only. The
// header page is also mapped shared, so that its change counter can be read
// with no system call: another process's write shows in the mapping at once.
//
// Every change moves the counter in the header. A page read from the file is
// read under the shared lock and only while the counter still says what the
// cached pages were read under; else the read throws StaleCache and the caller
// drops the cache and starts its operation again. So the cached pages always
// belong to one state of the file.
//
// Locks are open-file-description locks on a byte far beyond any index data,
// so that every process of ours sees one map: shared while pages are read
// from the file, exclusive while the file is changed. They are held for a
// few reads and writes only, never while caller code runs.
class PageFile
{
public:
    // Thrown by a page read when another process changed the file since the
    // cached pages were read.
    struct StaleCache
    {
    };

    // A file of pages of pageSize bytes; the header is the first headerSize
    // bytes and holds the change counter.
    PageFile(QString hostPath, int pageSize, int headerSize, indexio::CounterField counter);
    ~PageFile();
    PageFile(const PageFile &) = delete;
    PageFile &operator=(const PageFile &) = delete;

    const QString &hostPath() const { return mHostPath; }
    int pageSize() const { return mPageSize; }

    // Opens the existing file; false with the system's reason. A file shorter
    // than its header is not opened, unless it is to be written whole.
    bool open(bool writable, QString *reason = nullptr, bool evenIfShort = false);
    void close();
    bool isOpen() const { return mFd >= 0; }
    bool isWritable() const { return mWritable; }

    // The header bytes as the file holds them now (the shared mapping).
    const char *header() const { return mHeader; }

    // The change counter as the file holds it now (no system call), and the
    // one the cached pages belong to.
    quint32 fileCounter() const;
    quint32 knownCounter() const { return mKnownCounter; }

    // The cached pages still show the file: its counter did not move.
    bool isCurrent() const { return fileCounter() == mKnownCounter; }

    // Drops the cache and takes the file's counter as the known one.
    void resync();

    // Sets the counter in the header page (a changed page) and as the known one.
    void setCounter(quint32 value);

    // Moves whenever cached pages are dropped, so that decoded copies of pages
    // kept elsewhere know to go.
    quint64 cacheEpoch() const { return mEpoch; }

    // The size of the file, with pages appended but not yet written. It is
    // read from the file only under a lock (while no writer is half way), and
    // where new pages go only under the exclusive one.
    qint64 size() const { return mEnd; }

    // The page at a byte offset (a multiple of the page size, inside the
    // file); anything else raises indexio::Damage. The bytes stay good until
    // the next call that reads or drops pages.
    const char *page(quint32 offset);

    // The same, for changing: the page is written by the next flush().
    char *writablePage(quint32 offset);

    // A new zeroed page at the end of the file; its offset.
    quint32 appendPage();

    // Pages changed since the last flush.
    bool isDirty() const { return !mDirty.empty(); }

    // The changed pages with their offsets, in file order (for the journal).
    std::vector<std::pair<quint32, QByteArray>> dirtyPages() const;

    // Writes the changed pages (the header too when it changed, last); false
    // with a reason, and when no page the file held was written yet the file
    // is cut back to its size before.
    bool flush(QString *reason = nullptr);

    // Forgets changed pages without writing them.
    void discardChanges();

    // Forgets every cached page: another process changed the file.
    void dropCache();

    // Writes bytes at an offset straight to the file (full builds, recovery),
    // after dropping the cache; false with a reason.
    bool writeRaw(qint64 offset, const QByteArray &bytes, QString *reason = nullptr);

    // Cuts the file; never below the header.
    bool truncate(qint64 size, QString *reason = nullptr);

    // The file at the path is no longer the one open here (replaced or removed).
    bool replacedOnDisk() const;

    // Index lock, waiting for the holder (short sections only). While this
    // object holds the exclusive lock no other process changes the file, so
    // page reads skip the shared lock and the counter check.
    void lockShared();
    void lockExclusive();
    // The exclusive lock, kept only while the path still names the open file:
    // false, and no lock, when another process replaced or removed it meanwhile.
    bool lockExclusiveAsNamed();
    void unlock();
    bool holdsExclusive() const { return mExclusive; }

    // Bytes this process wrote to index files, for measurements.
    static quint64 bytesWrittenTotal();

private:
    // The file's size while the path still names the open file; -1 once another
    // process replaced or removed it.
    qint64 sizeWhileNamed() const;
    struct Cached
    {
        QByteArray bytes;
        std::list<quint32>::iterator age;
        bool dirty = false; // listed in mDirty
    };

    bool readSizeAndCounter(QString *reason, bool evenIfShort);
    void readEnd();
    Cached &load(quint32 offset);
    void touch(Cached &cached);
    void markDirty(Cached &cached, quint32 offset);
    void evict();
    bool mapHeader();
    void unmapHeader();
    bool fail(const QString &what, QString *reason) const;

    static constexpr size_t kCachePages = 512;

    QString mHostPath;
    QByteArray mNativePath;
    int mPageSize;
    int mHeaderSize;
    indexio::CounterField mCounterField;
    quint32 mKnownCounter = 0;
    quint64 mEpoch = 0;
    bool mExclusive = false;
    int mFd = -1;
    quint64 mOpenInode = 0; // of the file mFd holds
    quint64 mOpenDevice = 0;
    bool mWritable = false;
    const char *mHeader = nullptr;
    qint64 mEnd = 0;
    qint64 mLockedEnd = 0; // the end when the exclusive lock was granted
    std::unordered_map<quint32, Cached> mPages;
    std::list<quint32> mAges; // least recently used first
    std::vector<quint32> mDirty; // the changed pages, each once
};

} // namespace xbase
