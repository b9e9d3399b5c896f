#include "xbase/table.h"

#include "xbase/defaults.h"
#include "xbase/fieldvalue.h"
#include "xbase/languagedriver.h"
#include "xbase/lockmap.h"
#include "xbase/lockwait.h"
#include "xbase/tablefile.h"
#include "xbase/tableindexes.h"
#include "xbase/tablepath.h"
#include "xbase/xbaseerror.h"

#include "platform/clock/clock.h"
#include "platform/error/errorhandler.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>

#include <cstring>
#include <exception>

namespace xbase {

namespace {

constexpr qint64 kReadAheadBytes = 64 * 1024;
constexpr qint64 kWalkAheadBytes = 256 * 1024;
constexpr char kDeleted = '*';
constexpr quint8 kStructuralIndexFlag = 0x01;

// Fields whose value is text (value() gives a QString).
bool isTextField(const FieldDef &field)
{
    return field.type == 'C' || (field.type == 'M' && field.isMemo());
}

// Fields whose value is a number (value() gives a double or an int).
bool isNumberField(const FieldDef &field)
{
    switch (field.type) {
    case 'N':
    case 'F': return true;
    case 'I': return field.length == 4;
    case 'B': return field.length == 8 && !field.isMemo();
    case 'Y': return field.length == 8;
    default: return false;
    }
}

} // namespace

bool isWriteConflict(const kv::Error &error)
{
    return error.subSystem() == kErrorSubSystem && error.genCode() == kv::GenCode::Lock
           && (error.subCode() == WriteConflict::ChangedElsewhere || error.subCode() == WriteConflict::DeletedElsewhere);
}

QString writeConflictText(WriteConflict kind, const QStringList &fields)
{
    // Worded for the user: the window shows it as it stands.
    const QString what =
        kind == WriteConflict::DeletedElsewhere
            ? QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz gelöscht.")
            : QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert: %1.")
                  .arg(fields.join(QStringLiteral(", ")));
    return what + QStringLiteral("\r\nDie Änderungen sind nicht gespeichert.");
}

QStringList writeConflictFields(const kv::Error &error)
{
    QStringList fields;
    if (isWriteConflict(error)) {
        for (const QVariant &name : error.args())
            fields.append(name.toString());
    }
    return fields;
}

Table::Table(QObject *parent)
    : QObject(parent)
{
}

Table::~Table()
{
    if (!mFile)
        return;
    try {
        writePending();
    } catch (const kv::Error &error) {
        qWarning("xbase: changes to %s were lost on close: %s", qPrintable(filePath()), error.what());
    }
    releaseHandle();
}

// --- Opening and closing ---

void Table::open(const QString &path, const OpenOptions &options)
{
    close();
    const QString windowsPath = tablePath(path);
    QString host;
    try {
        host = winpath::resolve(windowsPath);
    } catch (const kv::Error &error) {
        raiseError(kv::GenCode::Open,
                   QStringLiteral("Die Tabelle %1 lässt sich nicht öffnen: %2").arg(windowsPath, error.description()),
                   windowsPath);
    }
    const QFileInfo info(host);
    if (!info.isFile())
        raiseError(kv::GenCode::Open, QStringLiteral("Die Tabelle %1 gibt es nicht.").arg(windowsPath), windowsPath);
    const QString onDisk = winpath::Environment::instance().toWindows(host);
    const QString name = onDisk.isEmpty() ? windowsPath : onDisk;

    const bool shared = options.shared.value_or(Defaults::openShared());
    const bool fileWritable = info.isWritable();
    if (!fileWritable && (!options.readOnly || !shared))
        raiseError(kv::GenCode::Open,
                   QStringLiteral("Die Tabelle %1 ist schreibgeschützt und lässt sich nur gemeinsam zum Lesen öffnen.")
                       .arg(name),
                   name);

    HostFile lockFile;
    QString reason;
    if (!lockFile.open(host, fileWritable, name, &reason))
        raiseError(kv::GenCode::Open, QStringLiteral("Die Tabelle %1 lässt sich nicht öffnen: %2").arg(name, reason),
                   name);
    if (!lockFile.tryLock(lockmap::kOpenByte, 1, !shared))
        raiseError(kv::GenCode::Open,
                   shared ? QStringLiteral("Die Tabelle %1 ist von einem anderen Benutzer exklusiv geöffnet.").arg(name)
                          : QStringLiteral("Die Tabelle %1 ist schon geöffnet und lässt sich nicht exklusiv öffnen.")
                                .arg(name),
                   name);

    std::shared_ptr<TableFile> file = TableFile::open(host, name);
    if (!shared && !options.readOnly) {
        // The only handle mends what a crash left, but never guesses a layout.
        if (file->hasLayoutDamage())
            raiseError(kv::GenCode::Data, file->damageMessage(), name);
        file->repair();
    }

    mFile = std::move(file);
    mLockFile = std::move(lockFile);
    mNatural = NaturalOrder(mFile.get());
    mShared = shared;
    // A damaged table stays as it is until an exclusive open mends it.
    mReadOnly = options.readOnly || !mFile->isWritable() || mFile->isDamaged();
    const DbfHeader &header = mFile->header();
    mCodePage = codePageOfLanguageDriver(header.languageDriver)
                    .value_or(options.codePage.value_or(Defaults::unmarkedCodePage()));
    mFields = header.fields;
    mFieldPositions.clear();
    for (int i = 0; i < mFields.size(); ++i) {
        const QString key = kv::upper(mFields[i].name);
        if (!mFieldPositions.contains(key))
            mFieldPositions.insert(key, i + 1);
    }
    mBlank = QByteArray(header.recordLength, ' ');
    for (const FieldDef &field : std::as_const(mFields))
        fillBlank(field, mBlank.data() + field.offset);
    mRecord = mBlank;
    mFile->attach(this);
    if (isSoleWriter())
        mFile->setCountKeeper(TableFile::CountKeeper::Exclusive);
    mOrders = std::make_unique<OrderSet>(*this);
    try {
        openIndexes(options);
    } catch (...) {
        mOrders->discardIndexes(); // a table that did not open writes no index file
        releaseHandle();
        throw;
    }
    goTop();
    reportDamage();
}

void Table::reportDamage() const
{
    if (mFile && mFile->isDamaged())
        reportError(kv::GenCode::Data, mFile->damageMessage(), filePath());
}

void Table::openIndexes(const OpenOptions &options)
{
    if (!options.indexDriver && options.orders.isEmpty())
        return;
    const IndexFormat format = options.indexDriver.value_or(IndexFormat::Cdx);
    mOrders->setFormat(format);

    // The declared orders by index file, files in the order of their first order.
    const QString production = OrderSet::indexFileName({}, filePath(), format);
    QStringList files;
    QHash<QString, QList<OrderDeclaration>> declared;
    for (const OrderDeclaration &order : options.orders) {
        const QString file = OrderSet::indexFileName(order.file, filePath(), format);
        const QString key = kv::upper(file);
        if (!declared.contains(key))
            files.append(file);
        declared[key].append(order);
    }
    // The production index comes first when the driver has one and it is there or declared.
    if (format == IndexFormat::Cdx) {
        const bool isDeclared = declared.contains(kv::upper(production));
        if (isDeclared || winpath::Environment::instance().isFile(winpath::folderOf(filePath()) + production)) {
            files.removeIf([&](const QString &file) { return kv::equalsNoCase(file, production); });
            files.prepend(production);
        }
    }
    for (const QString &file : std::as_const(files))
        mOrders->openIndex(file, declared.value(kv::upper(file)));
    if (!options.orders.isEmpty())
        mOrders->setOrder(options.orders.front().name);
}

TableIndexes &Table::indexes() const
{
    return mFile->indexes(mCodePage);
}

void Table::close()
{
    if (!mFile)
        return;
    writePending(); // a refused write keeps the handle open with its changes
    notify(Notification::Closed);
    releaseHandle();
}

void Table::releaseHandle()
{
    try {
        if (mBulk)
            setBulkMode(false);
        if (mOrders)
            mOrders->closeIndexes();
        unlock();
        if (isSoleWriter())
            mFile->setCountKeeper(TableFile::CountKeeper::Header);
        if (mWroteFile)
            mFile->writeStampIfModified();
    } catch (const kv::Error &error) {
        qWarning("xbase: closing %s: %s", qPrintable(filePath()), error.what());
    }
    mFile->detach(this);
    mFile.reset();
    mOrders.reset();
    mNavigator = nullptr;
    mLockFile.close();
    mNatural = NaturalOrder();
    mFields.clear();
    mFieldPositions.clear();
    mRecord.clear();
    mAsRead.clear();
    mBlank.clear();
    mMemoPuts.clear();
    mRecNo = 0;
    mEof = mBof = true;
    mChanged = mAppending = mWroteFile = false;
    mFileLocked = false;
    mLockedRecords.clear();
    mCache.clear();
    mCacheCount = 0;
}

// --- Structure ---

QString Table::filePath() const
{
    return mFile ? mFile->windowsName() : QString();
}

QString Table::hostPath() const
{
    return mFile ? mFile->hostPath() : QString();
}

const FieldDef &Table::field(int pos) const
{
    return mFields.at(checkedPos(pos) - 1);
}

QString Table::fieldName(int pos) const
{
    return pos >= 1 && pos <= fieldCount() ? mFields.at(pos - 1).name : QString();
}

int Table::fieldPos(QStringView name) const
{
    return mFieldPositions.value(kv::upper(name.trimmed()), 0);
}

quint8 Table::version() const
{
    requireOpen();
    return mFile->header().version;
}

MemoFormat Table::memoFormat() const
{
    requireOpen();
    return mFile->memo() ? mFile->memo()->format() : MemoFormat::None;
}

QDate Table::lastUpdate() const
{
    requireOpen();
    return mFile->header().lastUpdate;
}

bool Table::hasStructuralIndexFlag() const
{
    requireOpen();
    return mFile->tableFlags() & kStructuralIndexFlag;
}

void Table::setStructuralIndexFlag(bool on)
{
    requireWritable();
    mFile->setTableFlag(kStructuralIndexFlag, on);
}

int Table::raiseBadPos(int pos) const
{
    requireOpen();
    raiseError(kv::GenCode::Arg, QStringLiteral("Die Tabelle %1 hat kein Feld Nummer %2.").arg(filePath()).arg(pos),
               filePath());
}

int Table::checkedPos(QStringView name) const
{
    requireOpen();
    const int pos = fieldPos(name);
    if (pos == 0)
        raiseError(kv::GenCode::Arg,
                   QStringLiteral("Das Feld %1 gibt es in der Tabelle %2 nicht.").arg(name.toString(), filePath()),
                   filePath());
    return pos;
}

void Table::requireOpen() const
{
    if (!mFile)
        raiseError(kv::GenCode::Arg, QStringLiteral("Es ist keine Tabelle geöffnet."));
}

void Table::requireWritable() const
{
    requireOpen();
    if (mFile->isDamaged()) // at open, or cut while open
        raiseError(kv::GenCode::Data,
                   QStringLiteral("Die Tabelle %1 ist beschädigt und lässt sich nur lesen: %2").arg(filePath(), damage()),
                   filePath());
    if (mReadOnly)
        raiseError(kv::GenCode::Io, QStringLiteral("Die Tabelle %1 ist nur zum Lesen geöffnet.").arg(filePath()),
                   filePath());
}

QString Table::damage() const
{
    return mFile ? mFile->damage() : QString();
}

// --- Values ---

QVariant Table::value(int pos) const
{
    const FieldDef &f = mFields.at(checkedPos(pos) - 1);
    if (f.isMemo()) {
        const QByteArray bytes = memoBytes(pos);
        if (f.type == 'M')
            return kv::decode(bytes, mCodePage);
        return bytes;
    }
    return valueFromBytes(f, mRecord.constData() + f.offset, mCodePage);
}

QVariant Table::value(QStringView name) const
{
    return value(checkedPos(name));
}

QVariant Table::valueTrimmed(int pos) const
{
    const FieldDef &f = mFields.at(checkedPos(pos) - 1);
    if (isTextField(f))
        return textAt(pos);
    return value(pos);
}

QVariant Table::valueTrimmed(QStringView name) const
{
    return valueTrimmed(checkedPos(name));
}

QString Table::textAt(int pos) const
{
    const FieldDef &f = mFields.at(checkedPos(pos) - 1);
    if (f.type == 'C')
        return trimmedTextFromBytes(mRecord.constData() + f.offset, f.length, mCodePage);
    if (!isTextField(f))
        raiseNotOfKind(f, QStringLiteral("Textfeld"));
    const QByteArray memo = memoBytes(pos);
    return trimmedTextFromBytes(memo.constData(), memo.size(), mCodePage);
}

double Table::numberAt(int pos) const
{
    const FieldDef &f = mFields.at(checkedPos(pos) - 1);
    if (f.type == 'N' || f.type == 'F')
        return numberFromBytes(mRecord.constData() + f.offset, f.length);
    if (!isNumberField(f))
        raiseNotOfKind(f, QStringLiteral("Zahlenfeld"));
    return valueFromBytes(f, mRecord.constData() + f.offset, mCodePage).toDouble();
}

QDate Table::dateAt(int pos) const
{
    const FieldDef &f = mFields.at(checkedPos(pos) - 1);
    if (f.type != 'D')
        raiseNotOfKind(f, QStringLiteral("Datumsfeld"));
    return dateFromBytes(mRecord.constData() + f.offset, f.length);
}

bool Table::logicalAt(int pos) const
{
    const FieldDef &f = mFields.at(checkedPos(pos) - 1);
    if (f.type != 'L')
        raiseNotOfKind(f, QStringLiteral("logisches Feld"));
    return logicalFromBytes(mRecord.constData() + f.offset, f.length);
}

void Table::raiseNotOfKind(const FieldDef &field, const QString &kind) const
{
    raiseError(kv::GenCode::Arg,
               QStringLiteral("Das Feld %1 der Tabelle %2 ist kein %3.").arg(field.name, filePath(), kind), filePath());
}

QByteArray Table::rawValue(int pos) const
{
    const FieldDef &f = mFields.at(checkedPos(pos) - 1);
    return mRecord.mid(f.offset, f.length);
}

QByteArray Table::memoBytes(int pos) const
{
    const FieldDef &f = mFields.at(checkedPos(pos) - 1);
    if (!f.isMemo())
        raiseError(kv::GenCode::Arg,
                   QStringLiteral("Das Feld %1 der Tabelle %2 ist kein Memofeld.").arg(f.name, filePath()), filePath());
    const auto pending = mMemoPuts.constFind(pos);
    if (pending != mMemoPuts.cend())
        return pending.value();
    return memoAt(f, mRecord);
}

// The memo a record's bytes point at, as stored.
QByteArray Table::memoAt(const FieldDef &field, const QByteArray &recordBytes) const
{
    const qint64 block = memoBlockFromBytes(field, recordBytes.constData() + field.offset);
    if (block < 0)
        raiseError(kv::GenCode::Data,
                   QStringLiteral("Der Memo-Zeiger des Feldes %1 in Satz %2 der Tabelle %3 ist beschädigt.")
                       .arg(field.name)
                       .arg(recNo())
                       .arg(filePath()),
                   filePath());
    if (block == 0 || !mFile->memo())
        return {};
    return mFile->memo()->read(block);
}

void Table::setValue(int pos, const QVariant &value)
{
    const int p = checkedPos(pos);
    requireWritable();
    const FieldDef &f = mFields.at(p - 1);
    if (mEof)
        raiseError(kv::GenCode::Data,
                   QStringLiteral("Die Tabelle %1 steht am Dateiende: Es gibt keinen Satz für das Feld %2.")
                       .arg(filePath(), f.name),
                   filePath());
    if (f.type == 'M' && f.isMemo()) {
        if (value.typeId() != QMetaType::QString)
            raiseWrongType(f, value, filePath());
        mMemoPuts.insert(p, kv::encode(value.toString(), mCodePage));
    } else if (f.isMemo()) {
        raiseWrongType(f, value, filePath());
    } else {
        valueToBytes(f, value, mCodePage, mRecord.data() + f.offset, filePath());
    }
    mChanged = true;
    notify(Notification::FieldChanged, p);
}

void Table::setValue(QStringView name, const QVariant &value)
{
    setValue(checkedPos(name), value);
}

QByteArray Table::recordBytesAt(qint64 recNo) const
{
    requireOpen();
    const char *bytes = cachedRecord(recNo);
    return bytes ? QByteArray(bytes, mFile->header().recordLength) : QByteArray();
}

void Table::prefetchRecord(qint64 recNo) const
{
    if (mFile && recNo > 0)
        mFile->prefetchRecord(recNo);
}

// --- Record buffer ---

void Table::save()
{
    requireOpen();
    writePendingTellingMerged();
}

void Table::commit()
{
    requireOpen();
    writePendingTellingMerged();
    if (!mReadOnly) {
        mFile->writeStampIfModified();
        mFile->sync();
        QString error;
        if (mFile->hasIndexes() && !indexes().saveChanged(&error))
            raiseError(kv::GenCode::Io, error, filePath());
    }
}

void Table::refresh()
{
    requireOpen();
    if (mAppending) {
        mAppending = false;
        const qint64 back = mRecNoBeforeAppend;
        dropCache();
        if (back > 0)
            load(back);
        else
            setEof();
    } else if (!mEof) {
        dropCache();
        load(mRecNo);
    }
    mChanged = false;
    mMemoPuts.clear();
    notify(Notification::RecordChanged);
}

// --- Navigation ---

Navigator &Table::order()
{
    return mNavigator ? *mNavigator : mNatural;
}

// The natural order is asked directly: no virtual call for each step of a walk.
qint64 Table::nextInOrder(qint64 recNo)
{
    return mNavigator ? mNavigator->nextRecord(recNo) : mNatural.nextRecord(recNo);
}

qint64 Table::previousInOrder(qint64 recNo)
{
    return mNavigator ? mNavigator->previousRecord(recNo) : mNatural.previousRecord(recNo);
}

const char *Table::cachedRecord(qint64 recNo, bool backward) const
{
    // The walk's usual step: the record is in the buffer, which nothing wrote
    // since it was read, and the count still holds it.
    const qint64 length = mFile->header().recordLength;
    if (recNo >= mCacheFirst && recNo < mCacheFirst + mCacheCount && mCacheGeneration == mFile->generation()
        && recNo <= mFile->recordCount())
        return mCache.constData() + (recNo - mCacheFirst) * length;
    if (recNo < 1)
        return nullptr;
    if (recNo > mFile->recordCount() && recNo > mFile->refreshRecordCount())
        return nullptr;
    if (mCacheCount == 0 || mCacheGeneration != mFile->generation() || recNo < mCacheFirst
        || recNo >= mCacheFirst + mCacheCount) {
        // Read ahead only while the walk goes on from the buffer (natural
        // order); a jump (an index order) reads the record alone.
        // A walk that goes on reads further ahead: fewer, larger reads.
        const bool goesOn = mCacheCount > 0 && (backward ? recNo == mCacheFirst - 1 : recNo == mCacheFirst + mCacheCount);
        const qint64 ahead = goesOn ? kWalkAheadBytes : kReadAheadBytes;
        const qint64 span = goesOn || mCacheCount == 0 ? std::max<qint64>(1, ahead / length) : 1;
        const qint64 first = backward ? std::max<qint64>(1, recNo - span + 1) : recNo;
        const qint64 count = std::min(span, mFile->recordCount() - first + 1);
        mCache.resize(count * length);
        mCacheFirst = first;
        mCacheCount = mFile->readRecords(first, count, mCache.data());
        mCacheGeneration = mFile->generation();
        if (recNo >= mCacheFirst + mCacheCount)
            return nullptr;
    }
    return mCache.constData() + (recNo - mCacheFirst) * length;
}

bool Table::hidesDeleted() const
{
    return mHideDeleted.value_or(Defaults::hideDeleted());
}

bool Table::isVisible(qint64 recNo) const
{
    return shows(cachedRecord(recNo));
}

bool Table::shows(const char *recordBytes) const
{
    return recordBytes && (!hidesDeleted() || recordBytes[0] != kDeleted)
           && (!mOrders || mOrders->passesFilter(recordBytes));
}

// Reads recNo and, while navigation hides them, the records after (before)
// it in the order, through the read-ahead buffer; the one that shows is
// copied into the record buffer and its number returned, 0 when none shows.
qint64 Table::loadVisibleFrom(qint64 recNo, bool backward)
{
    const bool hides = hidesDeleted();
    const bool filters = mOrders && mOrders->hasFilter();
    // An order may name a record the file no longer holds: it is not shown.
    for (; recNo != 0; recNo = backward ? previousInOrder(recNo) : nextInOrder(recNo)) {
        const char *bytes = cachedRecord(recNo, backward);
        if (bytes && (!hides || bytes[0] != kDeleted) && (!filters || mOrders->passesFilter(bytes))) {
            std::memcpy(mRecord.data(), bytes, size_t(mRecord.size()));
            return recNo;
        }
        if (!hides && !filters)
            return 0;
    }
    return 0;
}

void Table::load(qint64 recNo)
{
    const char *bytes = cachedRecord(recNo);
    if (!bytes) {
        setEof();
        return;
    }
    std::memcpy(mRecord.data(), bytes, size_t(mRecord.size()));
    settle(recNo);
}

// Makes recNo, whose bytes the record buffer holds, the current record.
void Table::settle(qint64 recNo)
{
    noteAsRead();
    mMerged = false;
    mRecNo = recNo;
    mEof = false;
    mChanged = false;
    mAppending = false;
    mMemoPuts.clear();
}

// The record buffer is the record as the file holds it. Copied, not shared:
// the next load writes into the record buffer, which must not copy itself then.
void Table::noteAsRead()
{
    if (mAsRead.size() != mRecord.size())
        mAsRead = QByteArray(mRecord.size(), Qt::Uninitialized);
    std::memcpy(mAsRead.data(), mRecord.constData(), size_t(mRecord.size()));
}

void Table::setEof()
{
    mRecord = mBlank;
    mAsRead = mBlank;
    mMerged = false;
    mRecNo = 0;
    mEof = true;
    mChanged = false;
    mAppending = false;
    mMemoPuts.clear();
}

void Table::goTop()
{
    goToEnd(false);
}

void Table::goBottom()
{
    goToEnd(true);
}

void Table::goToEnd(bool bottom)
{
    requireOpen();
    writePending();
    dropCache();
    const qint64 recNo = bottom ? loadVisibleFrom(order().lastRecord(), true)
                                : loadVisibleFrom(order().firstRecord(), false);
    if (recNo == 0) {
        setEof();
        mBof = true;
    } else {
        settle(recNo);
        mBof = false;
    }
    afterMove();
    notify(bottom ? Notification::GoBottom : Notification::GoTop);
}

void Table::afterMove()
{
    if (mOrders)
        mOrders->syncRelations();
}

void Table::goTo(qint64 recNo)
{
    requireOpen();
    writePending();
    load(recNo); // a number that is no record gives the end of the file
    mBof = false;
    afterMove();
    notify(Notification::RecordChanged);
}

void Table::skip(qint64 count)
{
    requireOpen();
    writePending();
    if (count == 0) {
        if (!mEof) {
            dropCache();
            load(mRecNo);
        }
    } else if (count > 0) {
        mBof = false;
        for (; count > 0 && !mEof; --count) {
            const qint64 next = loadVisibleFrom(nextInOrder(mRecNo), false);
            if (next == 0)
                setEof();
            else
                settle(next);
        }
    } else {
        for (; count < 0; ++count) {
            const qint64 previous = mEof ? loadVisibleFrom(order().lastRecord(), true)
                                         : loadVisibleFrom(previousInOrder(mRecNo), true);
            if (previous == 0) {
                // Before the first record: stay on it with BOF set.
                const qint64 top = loadVisibleFrom(order().firstRecord(), false);
                if (top == 0)
                    setEof();
                else
                    settle(top);
                mBof = true;
                break;
            }
            settle(previous);
            mBof = false;
        }
    }
    afterMove();
    notify(Notification::RecordChanged);
}

qint64 Table::recNo() const
{
    if (!mFile)
        return 0;
    return mEof ? mFile->recordCount() + 1 : mRecNo;
}

qint64 Table::recCount() const
{
    requireOpen();
    return mFile->refreshRecordCount();
}

// --- Records ---

void Table::append()
{
    requireWritable();
    writePending();
    mRecNoBeforeAppend = mEof ? 0 : mRecNo;
    mRecord = mBlank;
    mMemoPuts.clear();
    mAppending = true;
    mChanged = false;
    mEof = mBof = false;
    // Provisional: the number is settled when the record is written.
    mRecNo = mFile->recordCount() + 1;
    notify(Notification::Appended);
}

void Table::deleteRecord()
{
    requireWritable();
    if (mEof)
        return;
    mRecord[0] = kDeleted;
    mChanged = true;
    writePending();
    notify(Notification::Deleted);
}

void Table::recall()
{
    requireWritable();
    if (mEof)
        return;
    mRecord[0] = ' ';
    mChanged = true;
    writePending();
    notify(Notification::RecordChanged);
}

bool Table::isDeleted() const
{
    return !mRecord.isEmpty() && mRecord.at(0) == kDeleted;
}

void Table::blankRecord()
{
    requireWritable();
    if (mEof)
        return;
    const char flag = mRecord.at(0);
    mRecord = mBlank;
    mRecord[0] = flag;
    mMemoPuts.clear(); // blank pointers are empty memos
    mChanged = true;
    notify(Notification::RecordChanged);
}

// --- Writing ---

void Table::writePending()
{
    if (!mFile)
        return;
    if (mAppending)
        writeAppend();
    else if (mChanged)
        writeUpdate();
}

bool Table::takeWriteLock(qint64 recNo, bool &taken)
{
    taken = false;
    if (isLocked(recNo))
        return true;
    if (!mLockFile.tryLock(lockmap::kRecordBase + recNo, 1, true))
        return false;
    taken = true;
    return true;
}

void Table::releaseWriteLock(qint64 recNo, bool taken)
{
    if (taken)
        mLockFile.unlock(lockmap::kRecordBase + recNo, 1);
}

void Table::writeUpdate()
{
    requireWritable();
    const qint64 recNo = mRecNo;
    bool taken = false;
    if (!takeWriteLock(recNo, taken))
        raiseError(kv::GenCode::Lock,
                   QStringLiteral("Der Satz %1 der Tabelle %2 ist von einem anderen Benutzer gesperrt; "
                                  "die Änderung ist nicht gespeichert.")
                       .arg(recNo)
                       .arg(filePath()),
                   filePath());
    try {
        QByteArray old(mRecord.size(), ' ');
        if (mFile->readRecords(recNo, 1, old.data()) != 1)
            raiseError(kv::GenCode::Data,
                       QStringLiteral("Der Satz %1 fehlt in der Tabelle %2.").arg(recNo).arg(filePath()), filePath());
        if (old != mAsRead && mAsRead.size() == old.size())
            mergeWithFile(old);
        const bool wasDeleted = old.at(0) == kDeleted;
        const bool isNowDeleted = mRecord.at(0) == kDeleted;
        RecordChange change;
        change.kind = wasDeleted == isNowDeleted ? RecordChangeKind::Update
                      : isNowDeleted             ? RecordChangeKind::Delete
                                                 : RecordChangeKind::Recall;
        change.recNo = recNo;
        change.oldBytes = old;
        change.newBytes = mRecord;
        tellListeners(false, change);
        writeMemos();
        writeThroughIndexes(recNo, old, [&] { mFile->writeRecord(recNo, mRecord); });
        written(recNo, false);
        change.newBytes = mRecord;
        tellListeners(true, change);
    } catch (...) {
        releaseWriteLock(recNo, taken);
        throw;
    }
    releaseWriteLock(recNo, taken);
}

// Another handle or process wrote the record since this one read it: the
// buffer takes what the file holds in every field this edit left alone. A
// field changed on both sides to different values, or a record deleted there
// (unless this edit deletes it too), refuses the write and keeps the buffer.
void Table::mergeWithFile(const QByteArray &onDisk)
{
    const auto same = [](const QByteArray &a, const QByteArray &b, const FieldDef &field) {
        return std::memcmp(a.constData() + field.offset, b.constData() + field.offset, size_t(field.length)) == 0;
    };
    if (onDisk.at(0) == kDeleted && mAsRead.at(0) != kDeleted && mRecord.at(0) != kDeleted)
        raiseConflict(WriteConflict::DeletedElsewhere, {});
    QByteArray merged = onDisk;
    if (mRecord.at(0) != mAsRead.at(0))
        merged[0] = mRecord.at(0);
    QHash<int, QByteArray> puts = mMemoPuts;
    QStringList conflicts;
    for (int pos = 1; pos <= fieldCount(); ++pos) {
        const FieldDef &f = mFields.at(pos - 1);
        if (f.isMemo()) {
            // A memo counts by its text: a new block with the same text is no change.
            const auto put = puts.constFind(pos);
            const bool pointerMoved = !same(mRecord, mAsRead, f);
            if (put == puts.cend() && !pointerMoved)
                continue;
            const QByteArray read = memoAt(f, mAsRead);
            const QByteArray mine = put != puts.cend() ? put.value() : memoAt(f, mRecord);
            if (mine == read) {
                puts.remove(pos);
                continue;
            }
            if (!same(onDisk, mAsRead, f)) {
                const QByteArray theirs = memoAt(f, onDisk);
                if (theirs == mine) {
                    // The same text there: the file's memo stays, nothing of this edit is left.
                    puts.remove(pos);
                    continue;
                }
                if (theirs != read) {
                    conflicts.append(f.name);
                    continue;
                }
            }
        } else {
            if (same(mRecord, mAsRead, f))
                continue;
            if (!same(onDisk, mAsRead, f) && !same(onDisk, mRecord, f)) {
                conflicts.append(f.name);
                continue;
            }
        }
        std::memcpy(merged.data() + f.offset, mRecord.constData() + f.offset, size_t(f.length));
    }
    if (!conflicts.isEmpty())
        raiseConflict(WriteConflict::ChangedElsewhere, conflicts);
    mMerged = mMerged || merged != mRecord;
    mRecord = merged;
    mMemoPuts = puts;
    // The edit now builds on the record as the file holds it: should the write
    // fail, what was taken from the file is no change of this edit's, and a
    // retry writes the user's own changes only.
    mAsRead = onDisk;
}

void Table::raiseConflict(WriteConflict kind, const QStringList &fields) const
{
    kv::Error error(kErrorSubSystem, kv::GenCode::Lock, writeConflictText(kind, fields), filePath());
    error.setSubCode(kind);
    error.setArgs(QVariantList(fields.cbegin(), fields.cend()));
    kv::raise(error);
}

// After a write that took another workstation's fields, the bound windows
// show them, also when the write then failed: the buffer holds them now.
void Table::writePendingTellingMerged()
{
    try {
        writePending();
    } catch (...) {
        tellMerged();
        throw;
    }
    tellMerged();
}

void Table::tellMerged()
{
    if (std::exchange(mMerged, false))
        notify(Notification::RecordChanged);
}

void Table::writeAppend()
{
    requireWritable();
    RecordChange change;
    change.kind = RecordChangeKind::Append;
    change.newBytes = mRecord;
    tellListeners(false, change);
    writeMemos();

    qint64 recNo = 0;
    {
        // While the only writer keeps the count, nobody else appends: it needs
        // no header lock and no count from the file.
        std::optional<TableFile::AppendLock> header;
        if (!mFile->isCountDeferred())
            header.emplace(*mFile);
        recNo = mFile->countForAppend() + 1;
        // No one can hold the lock of a record that is not there yet, but
        // another's file lock covers it: the header lock may have shown there
        // is none, else asking is enough, under the header lock.
        const bool noFileLock = header && header->excludesFileLocks();
        if (!isLocked(recNo) && !noFileLock && !mLockFile.canLock(lockmap::kRecordBase + recNo, 1, true))
            raiseError(kv::GenCode::Lock,
                       QStringLiteral("Die Tabelle %1 ist von einem anderen Benutzer gesperrt; "
                                      "der neue Satz ist nicht gespeichert.")
                           .arg(filePath()),
                       filePath());
        writeThroughIndexes(recNo, {}, [&] { mFile->appendRecord(recNo, mRecord); });
    }

    mRecNo = recNo;
    mAppending = false;
    written(recNo, true);
    change.recNo = recNo;
    change.newBytes = mRecord;
    tellListeners(true, change);
}

void Table::writeThroughIndexes(qint64 recNo, const QByteArray &old, const std::function<void()> &write)
{
    // The index files hear of the write before the table sees it, so that a
    // process that dies in between leaves them a note to mend from.
    mOldRecord = old;
    if (!mFile->hasIndexes()) {
        write();
        return;
    }
    indexes().beginWrite(quint32(recNo), old);
    try {
        write();
    } catch (...) {
        indexes().abortWrite();
        throw;
    }
}

void Table::written(qint64 recNo, bool appended)
{
    mChanged = false;
    mMemoPuts.clear();
    noteAsRead();
    mWroteFile = true;
    if (mFile->hasIndexes())
        // Only the sole writer keeps the index locks from one record to the next:
        // another writer waiting for them could hold a lock this handle takes next.
        indexes().recordWritten(quint32(recNo), mOldRecord, mRecord, mBulk && mBulkDeferredCount);
    mOldRecord.clear();
    const QList<Table *> handles = mFile->handles();
    for (Table *other : handles) {
        if (other == this)
            continue;
        if (appended)
            other->otherAppended();
        else
            other->otherWroteRecord(recNo, mRecord);
    }
}

void Table::writeMemos()
{
    if (mMemoPuts.isEmpty())
        return;
    MemoFile *memo = mFile->memo();
    for (auto it = mMemoPuts.cbegin(); it != mMemoPuts.cend(); ++it) {
        const FieldDef &f = mFields.at(it.key() - 1);
        const qint64 block = memo ? memo->write(it.value()) : 0;
        memoBlockToBytes(f, block, mRecord.data() + f.offset);
    }
}

void Table::tellListeners(bool after, const RecordChange &change)
{
    const QList<RecordListener *> listeners = mListeners;
    for (RecordListener *listener : listeners) {
        if (after)
            listener->recordChanged(*this, change);
        else
            listener->recordAboutToChange(*this, change);
    }
}

void Table::addRecordListener(RecordListener *listener)
{
    if (listener && !mListeners.contains(listener))
        mListeners.append(listener);
}

void Table::removeRecordListener(RecordListener *listener)
{
    mListeners.removeAll(listener);
}

void Table::otherWroteRecord(qint64 recNo, const QByteArray &bytes)
{
    if (mEof || mAppending || mChanged || mRecNo != recNo)
        return;
    std::memcpy(mRecord.data(), bytes.constData(), size_t(mRecord.size()));
    noteAsRead();
    notify(Notification::RecordChanged);
}

void Table::setBulkMode(bool on)
{
    requireOpen();
    if (on == mBulk)
        return;
    if (on) {
        suspendNotification();
        mBulk = true;
        mBulkDeferredCount = isSoleWriter();
        return;
    }
    writePending(); // a refused write stays in bulk mode, to be tried again
    mBulk = false;
    // Bulk mode is over whatever the end writes: the windows hear again, and
    // what was not written is written by the next commit or the close.
    QString error;
    bool saved = false;
    std::exception_ptr failed;
    try {
        endDeferredCount();
        saved = !mFile->hasIndexes() || indexes().saveChanged(&error);
    } catch (...) {
        failed = std::current_exception();
    }
    resetNotification();
    notify(Notification::RecordChanged);
    if (failed)
        std::rethrow_exception(failed);
    if (!saved)
        raiseError(kv::GenCode::Io, error, filePath());
}

void Table::endDeferredCount()
{
    if (!mBulkDeferredCount)
        return;
    mBulkDeferredCount = false;
    mFile->writeStampIfModified(); // the count the sole writer kept
}

void Table::pack()
{
    requireWritable();
    // Records move to other numbers: nobody else may read the table meanwhile,
    // as xBase engines require. A shared handle that is the only one on the
    // table holds it exclusively while it packs, so nobody opens it meanwhile.
    const bool heldAlone = mShared && mLockFile.tryLock(lockmap::kOpenByte, 1, true);
    if (mShared && !heldAlone)
        raiseError(kv::GenCode::Lock,
                   QStringLiteral("Die Tabelle %1 lässt sich nicht packen: exklusiver Zugriff erforderlich.")
                       .arg(filePath()),
                   filePath());
    const auto shareAgain = qScopeGuard([&] {
        if (heldAlone)
            mLockFile.tryLock(lockmap::kOpenByte, 1, false);
    });
    writePending();
    mFile->compact();
    dropCache();
    if (mFile->hasIndexes()) {
        indexes().rebuildAll();
        QString error;
        if (!indexes().saveChanged(&error))
            raiseError(kv::GenCode::Io, error, filePath());
    }
    goTop();
}

void Table::otherAppended()
{
    notify(Notification::FileChanged);
}

// --- Locks ---

bool Table::takeLock(qint64 start, qint64 length, std::optional<qint64> deadlineMs)
{
    const bool exclusive = mLockFile.isWritable();
    if (mLockFile.tryLock(start, length, exclusive))
        return true;
    if (!deadlineMs)
        return false;
    const qint64 left = *deadlineMs - kv::Clock::instance().nowMs();
    return left > 0 && LockWait::instance().acquire(mLockFile, start, length, exclusive, left);
}

bool Table::lockRecord()
{
    return lockRecordUntil(std::nullopt);
}

bool Table::lockRecordWaiting(qint64 deadlineMs)
{
    return lockRecordUntil(deadlineMs);
}

bool Table::lockRecordUntil(std::optional<qint64> deadlineMs)
{
    requireOpen();
    if (!mShared || mAppending)
        return true;
    if (mEof)
        return false;
    unlock();
    if (!takeLock(lockmap::kRecordBase + mRecNo, 1, deadlineMs))
        return false;
    mLockedRecords.insert(mRecNo);
    if (!mChanged) {
        dropCache(); // show what the last holder wrote
        load(mRecNo);
    }
    return true;
}

bool Table::lockFile()
{
    return lockFileUntil(std::nullopt);
}

bool Table::lockFileWaiting(qint64 deadlineMs)
{
    return lockFileUntil(deadlineMs);
}

bool Table::lockFileUntil(std::optional<qint64> deadlineMs)
{
    requireOpen();
    if (!mShared || mFileLocked)
        return true;
    unlock();
    if (!takeLock(lockmap::kRecordBase, lockmap::kRecordSpan, deadlineMs))
        return false;
    mFileLocked = true;
    dropCache();
    mFile->refreshRecordCount();
    if (isSoleWriter())
        mFile->setCountKeeper(TableFile::CountKeeper::FileLock);
    if (!mEof && !mChanged && !mAppending)
        load(mRecNo);
    return true;
}

void Table::unlock()
{
    if (!mFile || !mShared)
        return;
    if (mFileLocked) {
        // Others may append again: the header must be right ...
        mBulkDeferredCount = false;
        mFile->setCountKeeper(TableFile::CountKeeper::Header);
        // ... and find the index pages written and their locks free.
        QString error;
        if (mFile->hasIndexes() && !indexes().saveChanged(&error))
            reportError(kv::GenCode::Io, error, filePath());
        mLockFile.unlock(lockmap::kRecordBase, lockmap::kRecordSpan);
    }
    for (qint64 recNo : std::as_const(mLockedRecords))
        mLockFile.unlock(lockmap::kRecordBase + recNo, 1);
    mFileLocked = false;
    mLockedRecords.clear();
}

bool Table::isLocked(qint64 recNo) const
{
    return mFile && (!mShared || mFileLocked || mLockedRecords.contains(recNo));
}

void Table::notify(Notification kind, int fieldPos)
{
    if (mSuspended == 0)
        emit notified(kind, fieldPos);
}

} // namespace xbase
