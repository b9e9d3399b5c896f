#pragma once

#include "xbase/fielddef.h"
#include "xbase/hostfile.h"
#include "xbase/memoformat.h"
#include "xbase/naturalorder.h"
#include "xbase/notification.h"
#include "xbase/orderset.h"
#include "xbase/recordlistener.h"

#include "platform/text/codepage.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace kv {
class Error;
}

namespace xbase {

class Navigator;
class TableFile;

// A save that would undo another handle's or process's write is refused with
// a lock error (sub-system "BASE") carrying one of these finer codes; nothing
// is written and the edits stay in the record buffer.
enum WriteConflict : int {
    ChangedElsewhere = 4201, // a field this edit changed was changed there too, to another value
    DeletedElsewhere = 4202  // the record was deleted there
};

// The error is such a refused save.
bool isWriteConflict(const kv::Error &error);

// The refusal's text for the user, naming the fields (or, for a window, their labels).
QString writeConflictText(WriteConflict kind, const QStringList &fields);

// The fields a refused save names (empty for a record deleted there), by their table names.
QStringList writeConflictFields(const kv::Error &error);

// How a handle opens its table: OpenOptions().setShared(false).setReadOnly().
struct OpenOptions
{
    std::optional<bool> shared;            // none: Defaults::openShared()
    bool readOnly = false;                 // no writes through this handle
    std::optional<kv::CodePage> codePage;  // for tables whose header names no code page;
                                           // none: Defaults::unmarkedCodePage()
    std::optional<IndexFormat> indexDriver; // CDX: the production index <base>.CDX opens with
                                            // the table; none: no index file at all
    QList<OrderDeclaration> orders;        // the orders the caller declares, in creation order:
                                           // their index files open (and are built when missing,
                                           // damaged or foreign) and the first order controls

    OpenOptions &setShared(bool on) { shared = on; return *this; }
    OpenOptions &setReadOnly(bool on = true) { readOnly = on; return *this; }
    OpenOptions &setCodePage(kv::CodePage page) { codePage = page; return *this; }
    OpenOptions &setIndexDriver(IndexFormat format) { indexDriver = format; return *this; }
    OpenOptions &setOrders(const QList<OrderDeclaration> &declared) { orders = declared; return *this; }
};

// One handle (work area) on a DBF table: a current record with its buffer,
// navigation, locks and notifications. Every handle of one process on the
// same file shares one TableFile, so several windows on one table see each
// other's writes at once.
//
// Positions are 1-based: fields 1..fieldCount(), records 1..recCount(). At the
// end of the file recNo() is recCount() + 1 and every field reads as the empty
// value of its type. Errors (a table that cannot be opened, a put of the wrong
// type, a write refused by another user's lock) are raised with kv::raise under
// the sub-system "BASE", naming the file; a refused lock request answers false.
//
// Orders, seek, scopes, filter and relations are the handle's OrderSet
// (orders()); copy and append-from are in tablecopy.h.
//
// Seams for orders and indexes:
//  - Navigation goes through a Navigator (setNavigator); without one the
//    handle walks the natural order. goTo() is independent of the order.
//  - Every record write of any handle updates the keys of every index file
//    open on the table in this process (TableIndexes).
//  - Every record write calls the RecordListeners added to the handle, before
//    and after, with the old and new record bytes (recordlistener.h).
//  - recordBytes() and recordBytesAt() give raw records for key evaluation;
//    fieldvalue.h decodes a field from them in the handle's codePage().
// A changed memo goes to new blocks before its record points there; the old
// blocks are never written over (memofile.h).
class Table : public QObject
{
    Q_OBJECT

public:
    explicit Table(QObject *parent = nullptr);
    ~Table() override;

    // Opens the table at a Windows-form path ("PROJEKTE", "C:\ZONARA\DBK\AUTOINC.DBF");
    // a name without extension gets ".DBF", a name without folder is in the
    // current folder. Closes a table this handle had open first. Positions on
    // the first record. An exclusive open is refused while any other handle, of
    // this process or another, has the table open, and mends the record count.
    void open(const QString &path, const OpenOptions &options = {});

    // Writes pending changes, releases the locks and closes the handle.
    void close();

    // The handle has a table open.
    bool isOpen() const { return mFile != nullptr; }

    // --- Structure ---

    // The full Windows-form path, spelled as on disk.
    QString filePath() const;

    // The host path of the table file.
    QString hostPath() const;

    // Number of fields.
    int fieldCount() const { return int(mFields.size()); }

    // The field at a position (1-based), as stored in the header.
    const FieldDef &field(int pos) const;

    // The name of the field at a position; empty when out of range.
    QString fieldName(int pos) const;

    // The position of a field by name without regard to case; 0 when missing.
    int fieldPos(QStringView name) const;

    // The same for a field the caller needs: a missing one raises the error
    // that names it. Walks look their fields up once, then read by position.
    int fieldPosRequired(QStringView name) const { return checkedPos(name); }

    // The structure rows in field order.
    QList<FieldDef> structure() const { return mFields; }

    // The version byte (0x03, 0x83, 0x8B, 0xF5, 0x30, ...).
    quint8 version() const;

    // The kind of memo file the table has.
    MemoFormat memoFormat() const;

    // The code page text fields are read and written in.
    kv::CodePage codePage() const { return mCodePage; }

    // The last-update date in the header as it was when the table was opened.
    QDate lastUpdate() const;

    // Opened shared (else exclusive) / read only (also when the table is damaged).
    bool isShared() const { return mShared; }
    bool isReadOnly() const { return mReadOnly; }

    // What is damaged in the table file, in words for the user; empty when it
    // is sound. A damaged table opens shared or read-only only: its sound
    // records read, writes are refused, and the open reports the damage to the
    // error handler (sub-system "BASE") without failing. An exclusive open
    // mends a count the data does not bear out and refuses a broken layout.
    QString damage() const;

    // Passes the damage (if any) to the error handler as a data error of the
    // sub-system "BASE" naming the file; open() does so itself.
    void reportDamage() const;

    // Header flag "a structural index exists" (byte 28, bit 0); only the index
    // layer sets it, and only when it created that index.
    bool hasStructuralIndexFlag() const;
    void setStructuralIndexFlag(bool on);

    // --- Field values of the current record (pending puts included) ---

    // The typed value (see fieldvalue.h for the mapping of types).
    QVariant value(int pos) const;
    QVariant value(QStringView name) const;

    // A text value without its trailing blanks; other types as value().
    QVariant valueTrimmed(int pos) const;
    QVariant valueTrimmed(QStringView name) const;

    // Typed values for walks over many records, beside the QVariant ones: no
    // wrapping, no allocation but the one of a text. They agree with value()
    // and valueTrimmed(); a field of another kind raises a data error.
    //   textAt     C and M fields, without trailing blanks (as valueTrimmed())
    //   numberAt   N, F and the Visual FoxPro I, B and Y fields
    //   dateAt     D fields (the null date when blank)
    //   logicalAt  L fields
    QString textAt(int pos) const;
    double numberAt(int pos) const;
    QDate dateAt(int pos) const;
    bool logicalAt(int pos) const;

    // The field's bytes in the record as they are (for a memo: its pointer).
    QByteArray rawValue(int pos) const;

    // The bytes of a memo as stored in the memo file, not decoded.
    QByteArray memoBytes(int pos) const;

    // Puts a value into the current record's buffer; it reaches the file on
    // save(), commit(), a move or close(). Text longer than the field is cut;
    // a value of the wrong type, a number that does not fit and a put at the end
    // of the file are errors.
    void setValue(int pos, const QVariant &value);
    void setValue(QStringView name, const QVariant &value);

    // The current record's bytes with pending puts (memo pointers of pending
    // memo puts are written on save).
    const QByteArray &recordBytes() const { return mRecord; }

    // The bytes of any record as they are in the file, without moving; empty
    // when recNo is not a record.
    QByteArray recordBytesAt(qint64 recNo) const;

    // Fetches record recNo into the processor's cache: an order that knows
    // where its walk goes next says so.
    void prefetchRecord(qint64 recNo) const;

    // --- Record buffer ---

    // There are puts or an append that are not yet written. Puts that leave
    // every field as the record was read (a value put back) are no change.
    bool isChanged() const { return mAppending || (mChanged && (!mMemoPuts.isEmpty() || mRecord != mAsRead)); }

    // Writes the pending changes of the current record. The buffer keeps the
    // record as this handle read it; the write, under the record's lock, reads
    // it from the file again. When another handle or process wrote it since,
    // only the fields this edit changed are written (memos compared by their
    // text) and every other field keeps what the file holds; bound windows are
    // told the record changed. A field changed here and there to different
    // values, or a record deleted there, refuses the write (WriteConflict).
    // A write that fails after taking the other's fields keeps them in the
    // buffer as the record the edit builds on, so that a retry writes only
    // the fields this edit changed.
    void save();

    // Writes pending changes (as save() does), the record count and the date,
    // and syncs the files.
    void commit();

    // Drops pending puts and re-reads the current record; an unsaved append is
    // dropped and the record current before it comes back.
    void refresh();

    // --- Navigation ---

    // Goes to the first (last) visible record of the current order; an empty
    // order leaves the handle at the end of the file.
    void goTop();
    void goBottom();

    // Goes to a record number whatever the order and the hiding of deleted
    // records; a number that is no record goes to the end of the file.
    void goTo(qint64 recNo);

    // Moves count records forward (backward when negative) in the current order.
    void skip(qint64 count = 1);

    // The last move ran past the last (before the first) visible record.
    bool isEof() const { return mEof; }
    bool isBof() const { return mBof; }

    // The current record's number; recCount() + 1 at the end of the file.
    qint64 recNo() const;

    // The number of records in the file, deleted ones included (read afresh).
    qint64 recCount() const;

    // --- Records ---

    // Starts a new blank record that becomes current; it is written on save.
    void append();

    // Marks the current record deleted / not deleted and writes it.
    void deleteRecord();
    void recall();

    // The current record is marked deleted.
    bool isDeleted() const;

    // Empties every field of the current record (pending until saved).
    void blankRecord();

    // Hiding of deleted records for this handle; resetHideDeleted() follows the
    // process-wide default again.
    void setHideDeleted(bool hide) { mHideDeleted = hide; }
    void resetHideDeleted() { mHideDeleted.reset(); }
    bool hidesDeleted() const;

    // --- Locks (open-file-description locks, see lockmap.h) ---

    // Locks the current record, releasing this handle's other locks first, and
    // re-reads it when it has no pending changes. False at once when another
    // handle or process holds it or the file lock, and at the end of the file.
    // Writes need no lock of the caller's: each write takes the record's lock
    // for its duration and is refused while another handle holds it. A pending
    // append answers true; its record is locked while it is written.
    bool lockRecord();

    // Locks the whole file, releasing this handle's record locks first. False at
    // once when any other handle holds a record or file lock.
    bool lockFile();

    // The same, but a lock that others hold is waited for in turn (LockWait)
    // until the deadline, in ms on the process clock; false when it passed.
    bool lockRecordWaiting(qint64 deadlineMs);
    bool lockFileWaiting(qint64 deadlineMs);

    // Releases every lock of this handle.
    void unlock();

    // This handle may write recNo without asking (exclusive, file lock or record lock).
    bool isLocked(qint64 recNo) const;

    // This handle holds the file lock.
    bool hasFileLock() const { return mFileLocked; }

    // --- Notifications ---

    // Nested: windows hear nothing until every suspend has been reset.
    void suspendNotification() { ++mSuspended; }
    void resetNotification() { mSuspended = mSuspended > 0 ? mSuspended - 1 : 0; }
    bool isNotificationSuspended() const { return mSuspended > 0; }

    // --- Orders and maintenance ---

    // The handle's orders: index files, controlling order, seek, scopes, filter, relations.
    OrderSet &orders() { return *mOrders; }
    const OrderSet &orders() const { return *mOrders; }

    // The record is shown by navigation: not a hidden deleted one, and it meets the filter.
    bool isVisible(qint64 recNo) const;

    // Bulk mode for mass updates: windows hear nothing (one RecordChanged at the
    // end), orders stay live in memory but their files are written at the end,
    // and on an exclusive or file-locked handle the header's count and date too.
    void setBulkMode(bool on);
    bool isBulkMode() const { return mBulk; }

    // Drops the deleted records for good. Records move, so nobody else may
    // read the table meanwhile: it needs the table opened exclusively, or
    // opened shared by this handle alone, which then holds it exclusively
    // while it packs. Else it raises a lock error and changes nothing. Memo
    // texts stay with their records; the orders are rebuilt.
    void pack();

    // --- Seams for orders ---

    // Walks the records in the navigator's order (not owned); null restores
    // the natural order.
    void setNavigator(Navigator *navigator) { mNavigator = navigator; }
    Navigator *navigator() const { return mNavigator; }

    // Adds or removes a listener that is told of every record write of this handle.
    void addRecordListener(RecordListener *listener);
    void removeRecordListener(RecordListener *listener);

signals:
    // Tells bound windows what happened; fieldPos is set for FieldChanged, else 0.
    void notified(xbase::Notification kind, int fieldPos);

private:
    friend class OrderSet;

    Navigator &order();
    qint64 nextInOrder(qint64 recNo);
    qint64 previousInOrder(qint64 recNo);
    TableIndexes &indexes() const;
    void openIndexes(const OpenOptions &options);
    void afterMove();
    void endDeferredCount();
    bool isSoleWriter() const { return !mReadOnly && (!mShared || mFileLocked); }
    int checkedPos(int pos) const
    {
        // Inline for the reads of a walk; a closed table has no fields.
        return pos >= 1 && pos <= fieldCount() ? pos : raiseBadPos(pos);
    }
    [[noreturn]] int raiseBadPos(int pos) const;
    int checkedPos(QStringView name) const;
    void requireOpen() const;
    void requireWritable() const;
    void notify(Notification kind, int fieldPos = 0);

    // Record access through the read-ahead buffer; the record a move goes to
    // is copied from it into the record buffer.
    const char *cachedRecord(qint64 recNo, bool backward = false) const;
    void dropCache() const { mCacheCount = 0; }
    bool shows(const char *recordBytes) const; // record bytes (null: none) that navigation shows
    qint64 loadVisibleFrom(qint64 recNo, bool backward);
    void goToEnd(bool bottom);
    void load(qint64 recNo);
    void settle(qint64 recNo);
    void noteAsRead();
    void setEof();
    [[noreturn]] void raiseNotOfKind(const FieldDef &field, const QString &kind) const;

    // Writing.
    void writePending();
    void writeUpdate();
    void mergeWithFile(const QByteArray &onDisk);
    [[noreturn]] void raiseConflict(WriteConflict kind, const QStringList &fields) const;
    QByteArray memoAt(const FieldDef &field, const QByteArray &recordBytes) const;
    void writePendingTellingMerged();
    void tellMerged();
    void writeAppend();
    void writeMemos();
    void written(qint64 recNo, bool appended);
    void tellListeners(bool after, const RecordChange &change);
    void writeThroughIndexes(qint64 recNo, const QByteArray &old, const std::function<void()> &write);
    bool takeWriteLock(qint64 recNo, bool &taken);
    bool takeLock(qint64 start, qint64 length, std::optional<qint64> deadlineMs);
    bool lockRecordUntil(std::optional<qint64> deadlineMs);
    bool lockFileUntil(std::optional<qint64> deadlineMs);
    void releaseWriteLock(qint64 recNo, bool taken);
    void releaseHandle();

    // Called on the other handles of the shared file after this one wrote.
    void otherWroteRecord(qint64 recNo, const QByteArray &bytes);
    void otherAppended();

    std::shared_ptr<TableFile> mFile;
    HostFile mLockFile;
    NaturalOrder mNatural;
    Navigator *mNavigator = nullptr;
    QList<RecordListener *> mListeners;

    QList<FieldDef> mFields;
    QHash<QString, int> mFieldPositions; // upper-case name -> first position
    kv::CodePage mCodePage = kv::CodePage::Cp1252;
    bool mShared = true;
    bool mReadOnly = false;

    qint64 mRecNo = 0;
    bool mEof = true;
    bool mBof = true;
    QByteArray mRecord;
    QByteArray mBlank; // a blank record of this table
    QByteArray mOldRecord; // the record before the write in progress; empty for an append
    QByteArray mAsRead; // the current record as this handle read or last wrote it
    bool mMerged = false; // the last write took fields another handle or process wrote
    QHash<int, QByteArray> mMemoPuts; // position -> encoded memo bytes
    bool mChanged = false;
    bool mAppending = false;
    qint64 mRecNoBeforeAppend = 0;
    bool mWroteFile = false;

    std::optional<bool> mHideDeleted;
    bool mFileLocked = false;
    QSet<qint64> mLockedRecords;
    int mSuspended = 0;
    std::unique_ptr<OrderSet> mOrders;
    bool mBulk = false;
    bool mBulkDeferredCount = false; // bulk mode of the sole writer: its header is written at the end

    mutable QByteArray mCache;
    mutable qint64 mCacheFirst = 0;
    mutable qint64 mCacheCount = 0;
    mutable quint64 mCacheGeneration = 0;
};

} // namespace xbase
