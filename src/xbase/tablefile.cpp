/*
 * Keeps one TableFile per table per process: open() looks the canonical path up in a registry of
 * weak pointers and only builds, checks and registers a new object when no live one exists, and
 * the destructor drops the expired entry. The record count comes from lookAtCount(), which reads
 * the header's count and then the file size. countInFile(), recordAppeared(), noteCut() and
 * raiseCut() turn a count beyond the end into damage. That damage is noted only once, and
 * mCutUnreported carries it to the next refresh or read that can report it. Header locks nest
 * through mHeaderLocks, and every record write bumps mGeneration.
 */
#include "xbase/tablefile.h"

#include "xbase/containerfields.h"
#include "xbase/lockmap.h"
#include "xbase/tableindexes.h"
#include "xbase/xbaseerror.h"
#include "xbase/xbasetrace.h"

#include "platform/clock/clock.h"
#include "platform/winpath/winpath.h"

#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QtEndian>

namespace xbase {

namespace {

// The byte that appendRecord(), compact() and repair() write right after the last record.
constexpr char kEndOfFile = 0x1A;

// A function-local static, so it is built on first use. It holds weak pointers, so the registry
// keeps no file open by itself.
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
    // Only a table whose version byte is 0x03 also tries an .FPT, and only after the .DBT.
    if (format == MemoFormat::DbtIII && header.version == 0x03)
        candidates.append(MemoFormat::Fpt);
    for (MemoFormat candidate : candidates) {
        const QString memoName = base + (container                        ? QStringLiteral(".DCT")
                                         : candidate == MemoFormat::Fpt ? QStringLiteral(".FPT")
                                                                        : QStringLiteral(".DBT"));
        QString host;
        try {
            // A name that cannot be resolved throws kv::Error; that candidate is skipped and the
            // next one is tried.
            host = winpath::resolve(memoName);
        } catch (const kv::Error &) {
            continue;
        }
        if (QFileInfo(host).isFile()) {
            // The file's spelling as found on disk is used, or the name built here when the
            // environment gives none.
            const QString onDisk = winpath::Environment::instance().toWindows(host);
            return MemoFile::open(candidate, host, onDisk.isEmpty() ? memoName : onDisk);
        }
    }
    // Reached only when no candidate exists. The error names the file expected for the table's own
    // memo format.
    const QString expected = base + (format == MemoFormat::Fpt ? QStringLiteral(".FPT") : QStringLiteral(".DBT"));
    raiseError(kv::GenCode::Open, QStringLiteral("Die Memodatei %1 der Tabelle %2 fehlt.").arg(expected, windowsName),
               expected);
}

} // namespace

std::shared_ptr<TableFile> TableFile::open(const QString &hostPath, const QString &windowsName)
{
    // The canonical path makes two spellings of one file share one object. It is empty for a path
    // that does not exist, and the host path is used then.
    QString canonical = QFileInfo(hostPath).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = hostPath;
    // lock() yields null for an expired entry, so a table whose last handle went away is opened
    // anew.
    if (std::shared_ptr<TableFile> existing = registry().value(canonical).lock())
        return existing;

    std::shared_ptr<TableFile> file(new TableFile);
    file->mHostPath = hostPath;
    file->mCanonicalPath = canonical;
    QString reason;
    // A file that is not writable is opened read-only, and every later write check goes by that.
    const bool writable = QFileInfo(hostPath).isWritable();
    if (!file->mData.open(hostPath, writable, windowsName, &reason))
        raiseError(kv::GenCode::Open, QStringLiteral("Die Tabelle %1 lässt sich nicht öffnen: %2").arg(windowsName, reason),
                   windowsName);
    {
        // checkLayout() compares the count with the size under the same shared lock, so both come
        // from one moment.
        const HeaderLock lock(*file, false); // no append half done
        file->mHeader = DbfHeader::read(file->mData);
        file->checkLayout();
    }
    // Damage found here is only traced; the object is still returned, and its records stay
    // readable.
    if (file->isDamaged())
        qCWarning(lcXbase).noquote() << windowsName << "is damaged:" << file->damage();
    file->mMemo = openMemo(file->mHeader, windowsName);
    // Registered only after the memo file opened, so an open that throws leaves no entry behind.
    registry().insert(canonical, file);
    return file;
}

TableFile::~TableFile()
{
    // Only an expired entry is erased, so a live object registered under the same path stays.
    auto it = registry().find(mCanonicalPath);
    if (it != registry().end() && it->expired())
        registry().erase(it);
}

void TableFile::checkLayout()
{
    const qint64 size = mData.size();
    const qint64 data = size - mHeader.headerLength;
    const qint64 stated = mHeader.recordCount;
    const int stored = mHeader.recordLength;
    const int fields = mHeader.fieldsLength();
    if (stored != fields) {
        // Read with the length that the file's size confirms; the fields' own
        // length when it confirms neither.
        const auto fitsSize = [&](qint64 length) { return data == stated * length || data == stated * length + 1; };
        // A stored length is kept only when it is larger than the fields' and the data confirms
        // it. Example: count 100, stored 50, fields 48, data 5001 bytes gives 50; with data 4800
        // it gives 48.
        mHeader.recordLength = stored > fields && fitsSize(stored) ? stored : fields;
        mLayoutDamage = QStringLiteral("Die Satzlänge %1 im Tabellenkopf passt nicht zu den Feldern (%2 Bytes).")
                            .arg(stored)
                            .arg(fields);
    }
    const qint64 whole = mHeader.recordsInSize(size);
    if (stated > whole)
        mCountDamage = countDamageText(stated, size);
    // The count is never above the whole records the size holds, even when the header names more.
    mRecordCount = std::min(stated, whole);
    mSizeHolds = whole;
}

QString TableFile::countDamageText(qint64 stated, qint64 size) const
{
    if (size < mHeader.headerLength)
        return QStringLiteral("Die Datei ist kürzer als ein Tabellenkopf.");
    const qint64 whole = mHeader.recordsInSize(size);
    // The bytes after the last whole record. One byte is just the end mark; more means a record
    // was cut. Example: length 50 and rest 20 names record whole+1.
    const qint64 rest = size - mHeader.headerLength - whole * mHeader.recordLength;
    return rest > 1 ? QStringLiteral("Die Datei endet mitten in Satz %1; der Tabellenkopf nennt %2 Sätze.")
                          .arg(whole + 1)
                          .arg(stated)
                    : QStringLiteral("Der Tabellenkopf nennt %1 Sätze, die Datei enthält nur %2.").arg(stated).arg(whole);
}

QString TableFile::damage() const
{
    QStringList parts;
    // The layout text comes first, then the count text, joined by a space.
    for (const QString &part : {mLayoutDamage, mCountDamage}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(u' ');
}

QString TableFile::damageMessage() const
{
    return QStringLiteral("Die Tabelle %1 ist beschädigt: %2").arg(windowsName(), damage());
}

TableFile::HeaderLock::HeaderLock(TableFile &file, bool exclusive)
    : mFile(file)
{
    // Only the outermost lock asks the system. A read-only descriptor gets a shared lock even when
    // exclusive is asked.
    if (mFile.mHeaderLocks == 0)
        mFile.mData.lockWaiting(lockmap::kHeaderByte, 1, exclusive && mFile.mData.isWritable());
    ++mFile.mHeaderLocks;
}

TableFile::HeaderLock::~HeaderLock()
{
    // Only the last release unlocks. A failure is traced rather than thrown, since this runs in a
    // destructor.
    if (--mFile.mHeaderLocks > 0)
        return;
    try {
        mFile.mData.unlock(lockmap::kHeaderByte, 1);
    } catch (const kv::Error &error) {
        qCWarning(lcXbase).noquote() << error.toString();
    }
}

TableFile::AppendLock::AppendLock(TableFile &file)
    : mFile(file)
{
    // Nested inside a header lock already held, nothing is requested and mGate stays false.
    if (mFile.mHeaderLocks == 0) {
        // Two bytes in one request: the header byte and the next one. On refusal only the header
        // byte is awaited, and the destructor then unlocks one byte.
        mGate = mFile.mData.tryLock(lockmap::kHeaderByte, 2, true);
        if (!mGate)
            mFile.mData.lockWaiting(lockmap::kHeaderByte, 1, true);
    }
    ++mFile.mHeaderLocks;
}

TableFile::AppendLock::~AppendLock()
{
    if (--mFile.mHeaderLocks > 0)
        return;
    try {
        mFile.mData.unlock(lockmap::kHeaderByte, mGate ? 2 : 1);
    } catch (const kv::Error &error) {
        qCWarning(lcXbase).noquote() << error.toString();
    }
}

TableFile::CountLook TableFile::lookAtCount() const
{
    CountLook look;
    // At most two looks; the second only when the first count exceeds what the size holds.
    for (int glance = 0; glance < 2; ++glance) {
        uchar bytes[4];
        // A file cut inside its count: the count as last seen is what it named.
        look.stated = mData.read(4, reinterpret_cast<char *>(bytes), 4) == 4 ? qFromLittleEndian<quint32>(bytes)
                                                                             : mRecordCount;
        look.size = mData.size();
        if (look.stated <= mHeader.recordsInSize(look.size))
            break;
    }
    return look;
}

qint64 TableFile::countInFile()
{
    const CountLook look = lookAtCount();
    mSizeHolds = mHeader.recordsInSize(look.size);
    // noteCut() is true only for the first cut found, so the report is raised once.
    if (look.stated > mSizeHolds && noteCut(look))
        mCutUnreported = true;
    return std::min(look.stated, mSizeHolds);
}

bool TableFile::noteCut(const CountLook &look)
{
    const qint64 holds = mHeader.recordsInSize(look.size);
    mSizeHolds = holds;
    // Only lowers the cached count; a larger one is left to the callers.
    mRecordCount = std::min(mRecordCount, holds);
    // Damage already noted keeps its first text, and false keeps it from being reported again.
    if (!mCountDamage.isEmpty())
        return false;
    mCountDamage = countDamageText(look.stated, look.size);
    qCWarning(lcXbase).noquote() << windowsName() << "was cut while open:" << mCountDamage;
    return true;
}

bool TableFile::recordAppeared(qint64 recNo, bool needed)
{
    const CountLook look = lookAtCount();
    // The record is whole in the file by now, so an append came since the short read.
    if (mHeader.recordsInSize(look.size) >= recNo)
        return true;
    if (look.stated < recNo)
        return false; // the end of the table, not of a file cut short
    if (needed)
        raiseCut(look);
    // Not needed now: noted, and left for the caller to report.
    if (noteCut(look))
        mCutUnreported = true;
    return false;
}

void TableFile::raiseCut(const CountLook &look)
{
    noteCut(look);
    // Cleared because this raise already tells the user.
    mCutUnreported = false;
    raiseError(kv::GenCode::Data, damageMessage(), windowsName());
}

qint64 TableFile::countForAppend()
{
    if (isCountDeferred())
        return mRecordCount;
    uchar bytes[4];
    auto *into = reinterpret_cast<char *>(bytes);
    // The mapping is tried first, and a failed copy falls back to a file read.
    const bool read = mMapping.copy(mData.descriptor(), 4, into, 4) || mData.read(4, into, 4) == 4;
    // The size is looked at each time: a record written past the end of a
    // file cut short would leave a gap of zeros before it.
    const qint64 size = mData.size();
    // The count occupies bytes 4 to 7, so a file shorter than 8 bytes, or a failed read, keeps the
    // cached count.
    const qint64 stated = read && size >= 8 ? qFromLittleEndian<quint32>(bytes) : mRecordCount;
    // A file shorter than its header cannot take an append.
    if (size < mHeader.headerLength)
        raiseCut({stated, size});
    mSizeHolds = mHeader.recordsInSize(size);
    // With needed true this raises for a true cut. True means an append grew the file meanwhile,
    // so the size is read again.
    if (stated > mSizeHolds && recordAppeared(stated, true))
        mSizeHolds = mHeader.recordsInSize(mData.size());
    mRecordCount = std::min(stated, mSizeHolds);
    return mRecordCount;
}

qint64 TableFile::refreshRecordCount()
{
    if (isCountDeferred())
        return mRecordCount; // the header lags behind on purpose
    {
        const HeaderLock lock(*this, false);
        mRecordCount = countInFile();
    }
    // Reported only after the lock is gone, since the lock is never held while the error handler
    // runs.
    if (std::exchange(mCutUnreported, false))
        reportError(kv::GenCode::Data, damageMessage(), windowsName());
    return mRecordCount;
}

namespace {

// A mapping reads zeros past the end of a file cut below it, up to the end
// of that page: a record that begins or ends with a zero byte (never a
// deletion flag; rare at the end of a record) is read again from the file.
bool mayLieBeyondEnd(const char *record, qint64 length)
{
    return record[0] == '\0' || record[length - 1] == '\0';
}

} // namespace

qint64 TableFile::readRecords(qint64 first, qint64 count, char *out)
{
    // A record number below 1, or an empty request, reads nothing.
    if (first < 1 || count <= 0)
        return 0;
    const qint64 length = mHeader.recordLength;
    const qint64 offset = mHeader.recordOffset(first);
    // A record alone (a jump in an index order) costs no system call from the
    // mapping; a stretch of them is read as a file is read: the kernel's copy
    // beats faulting the pages of the mapping in one by one.
    if (count == 1 && mMapping.copy(mData.descriptor(), offset, out, length) && !mayLieBeyondEnd(out, length))
        return count;
    // Division drops a partial record. Example: length 50, count 4, 170 bytes read gives 3.
    qint64 whole = mData.read(offset, out, count * length) / length;
    // Only the first record is surely wanted: the rest is read ahead.
    if (whole < count && recordAppeared(first + whole, whole == 0))
        whole = mData.read(offset, out, count * length) / length;
    if (std::exchange(mCutUnreported, false))
        reportError(kv::GenCode::Data, damageMessage(), windowsName());
    return whole;
}

void TableFile::writeRecord(qint64 recNo, const QByteArray &bytes)
{
    mData.write(mHeader.recordOffset(recNo), bytes.constData(), mHeader.recordLength);
    ++mGeneration;
    mModified = true;
}

void TableFile::appendRecord(qint64 recNo, const QByteArray &bytes)
{
    // Longer input is trimmed to the record length, and the end mark goes out in the same write.
    QByteArray tail = bytes.left(mHeader.recordLength);
    tail.append(kEndOfFile);
    mData.write(mHeader.recordOffset(recNo), tail.constData(), tail.size());
    mRecordCount = recNo;
    mSizeHolds = std::max(mSizeHolds, recNo);
    ++mGeneration;
    // Deferred: the header stays as it is, and mCountAhead tells publishCount() the header lags.
    if (isCountDeferred()) {
        mModified = true;
        mCountAhead = true;
    } else {
        writeStamp(recNo);
    }
}

void TableFile::setCountKeeper(CountKeeper keeper)
{
    // Setting the same keeper again does nothing.
    if (mCountKeeper == keeper)
        return;
    mCountKeeper = keeper;
    // Leaving a deferral writes the count kept in memory, when writes are pending, so the header
    // catches up.
    if (keeper == CountKeeper::Header && mModified && mData.isWritable()) {
        const HeaderLock lock(*this, true);
        writeStamp(mRecordCount);
    }
}

void TableFile::publishCount()
{
    if (mCountKeeper != CountKeeper::FileLock || !mCountAhead)
        return;
    const HeaderLock lock(*this, true);
    writeStamp(mRecordCount);
}

qint64 TableFile::compact()
{
    const qint64 count = refreshRecordCount();
    const qint64 length = mHeader.recordLength;
    // Records per chunk of about 256 KiB, at least one. Example: length 100 gives 2621.
    const qint64 span = std::max<qint64>(1, (256 * 1024) / length);
    QByteArray chunk;
    qint64 kept = 0;
    for (qint64 first = 1; first <= count; first += span) {
        chunk.resize(std::min(span, count - first + 1) * length);
        const qint64 read = readRecords(first, chunk.size() / length, chunk.data());
        for (qint64 i = 0; i < read; ++i) {
            const char *record = chunk.constData() + i * length;
            // A record whose first byte is '*' is deleted and is not kept.
            if (record[0] == '*')
                continue;
            ++kept;
            // Example: with record 3 deleted, record 4 becomes kept 3 and is written at slot 3.
            if (kept != first + i) // records before the first deleted one stay where they are
                mData.write(mHeader.recordOffset(kept), record, length);
        }
    }
    // The count first: a reader must never find it beyond the file's end.
    const HeaderLock lock(*this, true);
    writeStamp(kept);
    const qint64 end = mHeader.recordOffset(kept + 1);
    // The mapping is dropped before the file shrinks, so no read goes through a mapping of the
    // longer file.
    mMapping.reset();
    mData.truncate(end);
    // The end mark goes right after the last kept record.
    mData.write(end, &kEndOfFile, 1);
    mRecordCount = kept;
    mSizeHolds = kept;
    ++mGeneration;
    return kept;
}

TableIndexes &TableFile::indexes(kv::CodePage codePage)
{
    // Built once. A later call with another code page gets the same object, made with the first
    // caller's page.
    if (!mIndexes)
        mIndexes = std::make_unique<TableIndexes>(
            *this, RecordView(mHeader.fields, codePage, containerFieldNames(windowsName(), mHeader)));
    return *mIndexes;
}

void TableFile::writeStampIfModified()
{
    // Appends since the last commit wrote the date they took then.
    const QDate stamped = std::exchange(mStampDate, QDate());
    // Nothing happens on a read-only file, or when nothing was written and no date is pending.
    if (!mData.isWritable() || (!mModified && stamped.isNull()))
        return;
    // Each commit takes the date anew, once.
    if (mModified || stampDate() != stamped) {
        const HeaderLock lock(*this, true);
        // Not deferred: appenders keep the count, so only the three date bytes are written.
        if (isCountDeferred())
            writeStamp(mRecordCount);
        else
            writeDate(); // the count is the appenders' alone
    }
    // Cleared so the next commit takes the date from the clock again.
    mStampDate = QDate();
}

QDate TableFile::stampDate()
{
    if (mStampDate.isNull())
        mStampDate = kv::Clock::instance().currentDateTime().date();
    return mStampDate;
}

void TableFile::writeDate()
{
    // The count is passed as 0, but only the three date bytes are written, so the count on disk is
    // untouched.
    const QByteArray stamp = DbfHeader::dateAndCount(stampDate(), 0);
    mData.write(1, stamp.constData(), 3);
    mModified = false;
}

void TableFile::writeStamp(qint64 count)
{
    const QByteArray stamp = DbfHeader::dateAndCount(stampDate(), quint32(count));
    mData.write(1, stamp.constData(), stamp.size());
    mModified = false; // the stamp just written is current
    mCountAhead = false;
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
    // Example: flags 0x01 with flag 0x02 on gives 0x03. Unchanged flags write nothing.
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
    // Exclusive, so no append moves the count or the size during the repair.
    const HeaderLock lock(*this, true);
    uchar bytes[4];
    // A file too short to hold its count is left as it is.
    if (mData.read(4, reinterpret_cast<char *>(bytes), 4) != 4)
        return;
    const qint64 stated = qFromLittleEndian<quint32>(bytes);
    const qint64 size = mData.size();
    const qint64 count = std::min(stated, mHeader.recordsInSize(size));
    const qint64 end = mHeader.recordOffset(count + 1);
    // A file that ends with just the end mark after the last counted record is not cut.
    if (size > end + 1) {
        mMapping.reset();
    mData.truncate(end);
        mData.write(end, &kEndOfFile, 1);
        qCWarning(lcXbase).noquote() << windowsName() << "repaired:" << size - end
                                     << "bytes after record" << count << "cut off";
    }
    // count is never above stated, so the header is only ever lowered here.
    if (count != stated) {
        uchar fixed[4];
        qToLittleEndian<quint32>(quint32(count), fixed);
        mData.write(4, reinterpret_cast<const char *>(fixed), 4);
        qCWarning(lcXbase).noquote() << windowsName() << "repaired: record count" << stated << "set to" << count;
    }
    // Only count damage is cleared; layout damage stays.
    mCountDamage.clear();
    mRecordCount = count;
    mSizeHolds = count;
    ++mGeneration;
}

void TableFile::attach(Table *table)
{
    // A handle attached twice is listed once.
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
    // A path never opened gives an empty weak pointer, which counts as expired, so the answer is
    // false.
    return !registry().value(canonical.isEmpty() ? hostPath : canonical).expired();
}

} // namespace xbase
