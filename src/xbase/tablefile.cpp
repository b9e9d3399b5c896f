#include "xbase/tablefile.h"

#include "xbase/lockmap.h"
#include "xbase/tableindexes.h"
#include "xbase/xbaseerror.h"

#include "platform/clock/clock.h"
#include "platform/winpath/winpath.h"

#include <QFileInfo>
#include <QHash>
#include <QtEndian>

namespace xbase {

namespace {

constexpr char kEndOfFile = 0x1A;

QHash<QString, std::weak_ptr<TableFile>> &registry()
{
    static QHash<QString, std::weak_ptr<TableFile>> files;
    return files;
}

// The memo file beside the table: same name, extension by format, found
// without regard to case. A dBASE III table with memo fields may come with
// either kind of memo file.
std::unique_ptr<MemoFile> openMemo(const DbfHeader &header, const QString &windowsName)
{
    const MemoFormat format = header.memoFormat();
    if (format == MemoFormat::None)
        return {};
    const QString file = winpath::fileName(windowsName);
    const qsizetype dot = file.lastIndexOf(u'.');
    const QString base = winpath::folderOf(windowsName) + (dot < 0 ? file : file.left(dot));

    // A Visual FoxPro database container (.DBC) keeps its memos in a .DCT file.
    const bool container = file.endsWith(QStringLiteral(".DBC"), Qt::CaseInsensitive);
    QList<MemoFormat> candidates{format};
    if (format == MemoFormat::DbtIII && header.version == 0x03)
        candidates.append(MemoFormat::Fpt);
    for (MemoFormat candidate : candidates) {
        const QString memoName = base + (container                        ? QStringLiteral(".DCT")
                                         : candidate == MemoFormat::Fpt ? QStringLiteral(".FPT")
                                                                        : QStringLiteral(".DBT"));
        QString host;
        try {
            host = winpath::resolve(memoName);
        } catch (const kv::Error &) {
            continue;
        }
        if (QFileInfo(host).isFile()) {
            const QString onDisk = winpath::Environment::instance().toWindows(host);
            return MemoFile::open(candidate, host, onDisk.isEmpty() ? memoName : onDisk);
        }
    }
    const QString expected = base + (format == MemoFormat::Fpt ? QStringLiteral(".FPT") : QStringLiteral(".DBT"));
    raiseError(kv::GenCode::Open, QStringLiteral("Die Memodatei %1 der Tabelle %2 fehlt.").arg(expected, windowsName),
               expected);
}

} // namespace

std::shared_ptr<TableFile> TableFile::open(const QString &hostPath, const QString &windowsName)
{
    QString canonical = QFileInfo(hostPath).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = hostPath;
    if (std::shared_ptr<TableFile> existing = registry().value(canonical).lock())
        return existing;

    std::shared_ptr<TableFile> file(new TableFile);
    file->mHostPath = hostPath;
    file->mCanonicalPath = canonical;
    QString reason;
    const bool writable = QFileInfo(hostPath).isWritable();
    if (!file->mData.open(hostPath, writable, windowsName, &reason))
        raiseError(kv::GenCode::Open, QStringLiteral("Die Tabelle %1 lässt sich nicht öffnen: %2").arg(windowsName, reason),
                   windowsName);
    file->mHeader = DbfHeader::read(file->mData);
    file->mRecordCount = std::min<qint64>(file->mHeader.recordCount, file->mHeader.recordsInSize(file->mData.size()));
    file->mMemo = openMemo(file->mHeader, windowsName);
    registry().insert(canonical, file);
    return file;
}

TableFile::~TableFile()
{
    auto it = registry().find(mCanonicalPath);
    if (it != registry().end() && it->expired())
        registry().erase(it);
}

qint64 TableFile::refreshRecordCount()
{
    if (mCountDeferred)
        return mRecordCount; // the header lags behind on purpose
    uchar bytes[4];
    if (mData.read(4, reinterpret_cast<char *>(bytes), 4) == 4) {
        const qint64 stated = qFromLittleEndian<quint32>(bytes);
        mRecordCount = std::min(stated, mHeader.recordsInSize(mData.size()));
    }
    return mRecordCount;
}

qint64 TableFile::readRecords(qint64 first, qint64 count, char *out) const
{
    if (first < 1 || count <= 0)
        return 0;
    const qint64 length = mHeader.recordLength;
    return mData.read(mHeader.recordOffset(first), out, count * length) / length;
}

void TableFile::writeRecord(qint64 recNo, const QByteArray &bytes)
{
    mData.write(mHeader.recordOffset(recNo), bytes.constData(), mHeader.recordLength);
    ++mGeneration;
    mModified = true;
}

void TableFile::lockHeader()
{
    mData.lockWaiting(lockmap::kHeaderByte, 1, true);
}

void TableFile::unlockHeader()
{
    mData.unlock(lockmap::kHeaderByte, 1);
}

void TableFile::appendRecord(qint64 recNo, const QByteArray &bytes)
{
    QByteArray tail = bytes.left(mHeader.recordLength);
    tail.append(kEndOfFile);
    mData.write(mHeader.recordOffset(recNo), tail.constData(), tail.size());
    mRecordCount = recNo;
    ++mGeneration;
    if (mCountDeferred)
        mModified = true;
    else
        writeStamp(recNo);
}

void TableFile::setCountDeferred(bool deferred)
{
    if (mCountDeferred == deferred)
        return;
    mCountDeferred = deferred;
    if (!deferred && mModified && mData.isWritable())
        writeStamp(mRecordCount);
}

qint64 TableFile::compact()
{
    const qint64 count = refreshRecordCount();
    const qint64 length = mHeader.recordLength;
    const qint64 span = std::max<qint64>(1, (256 * 1024) / length);
    QByteArray chunk;
    qint64 kept = 0;
    for (qint64 first = 1; first <= count; first += span) {
        chunk.resize(std::min(span, count - first + 1) * length);
        const qint64 read = readRecords(first, chunk.size() / length, chunk.data());
        for (qint64 i = 0; i < read; ++i) {
            const char *record = chunk.constData() + i * length;
            if (record[0] == '*')
                continue;
            ++kept;
            if (kept != first + i) // records before the first deleted one stay where they are
                mData.write(mHeader.recordOffset(kept), record, length);
        }
    }
    const qint64 end = mHeader.recordOffset(kept + 1);
    mData.truncate(end);
    mData.write(end, &kEndOfFile, 1);
    writeStamp(kept);
    mRecordCount = kept;
    ++mGeneration;
    return kept;
}

TableIndexes &TableFile::indexes(kv::CodePage codePage)
{
    if (!mIndexes)
        mIndexes = std::make_unique<TableIndexes>(*this, RecordView(mHeader.fields, codePage));
    return *mIndexes;
}

void TableFile::writeStampIfModified()
{
    if (mModified && mData.isWritable())
        writeStamp(refreshRecordCount());
}

void TableFile::writeStamp(qint64 count)
{
    const QByteArray stamp = DbfHeader::dateAndCount(kv::Clock::instance().currentDateTime().date(), quint32(count));
    mData.write(1, stamp.constData(), stamp.size());
    mModified = false; // the stamp just written is current
}

void TableFile::sync()
{
    if (!mData.isWritable())
        return;
    mData.sync();
    if (mMemo)
        mMemo->sync();
}

void TableFile::setTableFlag(quint8 flag, bool on)
{
    const quint8 flags = on ? (mHeader.tableFlags | flag) : (mHeader.tableFlags & ~flag);
    if (flags == mHeader.tableFlags)
        return;
    const char byte = char(flags);
    mData.write(28, &byte, 1);
    mHeader.tableFlags = flags;
}

void TableFile::repair()
{
    if (!mData.isWritable())
        return;
    uchar bytes[4];
    if (mData.read(4, reinterpret_cast<char *>(bytes), 4) != 4)
        return;
    const qint64 stated = qFromLittleEndian<quint32>(bytes);
    const qint64 size = mData.size();
    const qint64 count = std::min(stated, mHeader.recordsInSize(size));
    const qint64 end = mHeader.recordOffset(count + 1);
    if (size > end + 1) {
        mData.truncate(end);
        mData.write(end, &kEndOfFile, 1);
    }
    if (count != stated) {
        uchar fixed[4];
        qToLittleEndian<quint32>(quint32(count), fixed);
        mData.write(4, reinterpret_cast<const char *>(fixed), 4);
    }
    mRecordCount = count;
    ++mGeneration;
}

void TableFile::attach(Table *table)
{
    if (!mHandles.contains(table))
        mHandles.append(table);
}

void TableFile::detach(Table *table)
{
    mHandles.removeAll(table);
}

bool TableFile::isOpen(const QString &hostPath)
{
    const QString canonical = QFileInfo(hostPath).canonicalFilePath();
    return !registry().value(canonical.isEmpty() ? hostPath : canonical).expired();
}

} // namespace xbase
