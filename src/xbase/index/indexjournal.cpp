#include "xbase/index/indexjournal.h"

#include "xbase/index/indexio.h"

#include "platform/error/systemerror.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace xbase {

namespace {

// Header: magic, state, record count, end of the records, page count.
constexpr char kMagic[8] = {'K', 'V', 'I', 'X', 'J', 'N', 'L', '1'};
constexpr qint64 kHeaderSize = 32;
constexpr quint32 kClear = 0;
constexpr quint32 kRecords = 1;
constexpr quint32 kPages = 2;

// A journal is small; anything bigger than an index file can be is damage.
constexpr qint64 kMaxSize = indexio::kMaxFileSize;

// A note or page as the journal holds it: its number and length, then its bytes.
char *putEntry(char *at, quint32 number, QByteArrayView bytes)
{
    qToLittleEndian<quint32>(number, at);
    qToLittleEndian<quint32>(quint32(bytes.size()), at + 4);
    std::memcpy(at + 8, bytes.data(), size_t(bytes.size()));
    return at + 8 + bytes.size();
}

quint32 le32At(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// A header never written: a file cut short, or the hole before a note that
// an earlier version wrote ahead of its header.
bool holdsNoHeader(const QByteArray &header)
{
    return header.size() < kHeaderSize || header.count('\0') == kHeaderSize;
}

} // namespace

IndexJournal::IndexJournal(QString indexHostPath)
    : mPath(indexHostPath + QStringLiteral(".jnl"))
{
}

IndexJournal::~IndexJournal()
{
    if (mFd >= 0)
        ::close(mFd);
}

bool IndexJournal::ensureOpen(QString *reason)
{
    if (mFd >= 0)
        return true;
    mFd = ::open(QFile::encodeName(mPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (mFd >= 0)
        return true;
    if (reason)
        *reason = QStringLiteral("Das Protokoll %1 kann nicht geöffnet werden: %2")
                      .arg(mPath, kv::systemErrorText(errno));
    return false;
}

bool IndexJournal::writeAt(qint64 offset, QByteArrayView bytes, QString *reason)
{
    const char *data = bytes.data();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::pwrite(mFd, data, size_t(left), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (reason)
                *reason = QStringLiteral("Das Protokoll %1 kann nicht geschrieben werden: %2")
                              .arg(mPath, kv::systemErrorText(errno));
            return false;
        }
        data += n;
        left -= n;
        offset += n;
    }
    return true;
}

bool IndexJournal::writeHeader(quint32 state, quint32 pageCount, QString *reason)
{
    char header[kHeaderSize] = {};
    std::memcpy(header, kMagic, sizeof kMagic);
    qToLittleEndian<quint32>(state, header + 8);
    qToLittleEndian<quint32>(mRecordCount, header + 12);
    qToLittleEndian<quint32>(quint32(mRecordsEnd), header + 16);
    qToLittleEndian<quint32>(pageCount, header + 20);
    if (!writeAt(0, QByteArrayView(header, kHeaderSize), reason))
        return false;
    mHasHeader = true;
    mFoundClear = state == kClear;
    return true;
}

bool IndexJournal::ensureHeader(QString *reason)
{
    if (!ensureOpen(reason))
        return false;
    if (mHasHeader)
        return true;
    // A note written before the header would leave a journal without its
    // mark if the writer died or the disk ran full in between: the header
    // goes first, and reaches the disk before any note.
    if (!writeHeader(kClear, 0, reason))
        return false;
    if (::fdatasync(mFd) != 0) {
        mHasHeader = false;
        if (reason)
            *reason = QStringLiteral("Das Protokoll %1 kann nicht geschrieben werden: %2")
                          .arg(mPath, kv::systemErrorText(errno));
        return false;
    }
    return true;
}

std::optional<IndexJournal::Pending> IndexJournal::pending()
{
    // Asked before every write: a clear journal costs one read of its header.
    QString reason;
    // Until the header says otherwise, nothing was noted.
    mFoundClear = true;
    mRecordCount = 0;
    mRecordsEnd = kHeaderSize;
    if (mFd < 0 && !QFile::exists(mPath))
        return std::nullopt;
    if (!ensureOpen(&reason))
        throw indexio::Damage{reason};
    QByteArray header(kHeaderSize, '\0');
    const ssize_t headerRead = ::pread(mFd, header.data(), size_t(kHeaderSize), 0);
    header.resize(std::max<qsizetype>(headerRead, 0));
    // No complete header: no writer got as far as a note, the index is what its file says.
    if (holdsNoHeader(header))
        return std::nullopt;
    mFoundClear = false;
    if (std::memcmp(header.constData(), kMagic, sizeof kMagic) != 0)
        throw indexio::Damage{QStringLiteral("Protokoll ohne Kennung")};
    mHasHeader = true;
    const quint32 state = le32At(header, 8);
    if (state == kClear) {
        mFoundClear = true;
        return std::nullopt;
    }
    struct stat info;
    if (::fstat(mFd, &info) != 0 || info.st_size > kMaxSize)
        throw indexio::Damage{QStringLiteral("Protokoll zu groß oder nicht lesbar")};
    QByteArray bytes(qsizetype(info.st_size), '\0');
    if (::pread(mFd, bytes.data(), size_t(bytes.size()), 0) != bytes.size())
        throw indexio::Damage{QStringLiteral("Protokoll nicht lesbar")};
    const quint32 records = le32At(bytes, 12);
    const qint64 recordsEnd = le32At(bytes, 16);
    const quint32 pages = le32At(bytes, 20);
    if (state > kPages || recordsEnd < kHeaderSize || recordsEnd > bytes.size())
        throw indexio::Damage{QStringLiteral("Protokoll mit unmöglichen Angaben")};

    Pending result;
    qint64 at = kHeaderSize;
    for (quint32 i = 0; i < records; ++i) {
        if (at + 8 > recordsEnd)
            throw indexio::Damage{QStringLiteral("Protokoll mit abgeschnittenem Satz")};
        const quint32 recNo = le32At(bytes, at);
        const quint32 length = le32At(bytes, at + 4);
        if (at + 8 + qint64(length) > recordsEnd)
            throw indexio::Damage{QStringLiteral("Protokoll mit abgeschnittenem Satz")};
        result.records.emplace_back(recNo, bytes.mid(at + 8, length));
        at += 8 + qint64(length);
    }
    if (state == kPages) {
        at = recordsEnd;
        for (quint32 i = 0; i < pages; ++i) {
            if (at + 8 > bytes.size())
                throw indexio::Damage{QStringLiteral("Protokoll mit abgeschnittener Seite")};
            const quint32 offset = le32At(bytes, at);
            const quint32 length = le32At(bytes, at + 4);
            if (at + 8 + qint64(length) > bytes.size())
                throw indexio::Damage{QStringLiteral("Protokoll mit abgeschnittener Seite")};
            result.pages.emplace_back(offset, bytes.mid(at + 8, length));
            at += 8 + qint64(length);
        }
    }
    mRecordCount = records;
    mRecordsEnd = recordsEnd;
    return result;
}

bool IndexJournal::noteRecord(quint32 recNo, const QByteArray &oldBytes, QString *reason)
{
    if (!ensureHeader(reason))
        return false;
    if (mRecordCount == 0)
        mRecordsEnd = kHeaderSize;
    mScratch.resize(size_t(8 + oldBytes.size()));
    putEntry(mScratch.data(), recNo, oldBytes);
    if (!writeAt(mRecordsEnd, QByteArrayView(mScratch.data(), qsizetype(mScratch.size())), reason))
        return false;
    ++mRecordCount;
    mRecordsEnd += 8 + oldBytes.size();
    return writeHeader(kRecords, 0, reason);
}

bool IndexJournal::commitPages(const std::vector<std::pair<quint32, QByteArray>> &pages, QString *reason)
{
    if (!ensureHeader(reason))
        return false;
    if (mRecordCount == 0)
        mRecordsEnd = kHeaderSize;
    size_t size = 0;
    for (const auto &page : pages)
        size += 8 + size_t(page.second.size());
    mScratch.resize(size);
    char *at = mScratch.data();
    for (const auto &[offset, bytes] : pages)
        at = putEntry(at, offset, bytes);
    return writeAt(mRecordsEnd, QByteArrayView(mScratch.data(), qsizetype(size)), reason)
           && writeHeader(kPages, quint32(pages.size()), reason);
}

bool IndexJournal::finish(QString *reason)
{
    // Nothing noted since the journal was found clear: it stays as it is, and
    // a handle that only opens or reads writes nothing (the disk may be full).
    if (mFoundClear && mRecordCount == 0)
        return true;
    return clear(reason);
}

bool IndexJournal::clear(QString *reason)
{
    mRecordCount = 0;
    mRecordsEnd = kHeaderSize;
    if (mFd < 0 && !QFile::exists(mPath))
        return true;
    return ensureOpen(reason) && writeHeader(kClear, 0, reason);
}

} // namespace xbase
