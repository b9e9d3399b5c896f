#pragma once

#include "xbase/dbfheader.h"
#include "xbase/filemapping.h"
#include "xbase/hostfile.h"
#include "xbase/memofile.h"

#include "platform/text/codepage.h"

#include <QList>
#include <QString>

#include <memory>

namespace xbase {

class Table;
class TableIndexes;

// The one open-file object of a table per process, shared by every handle
// (Table) on it: the header, the record count, the data descriptor that all
// reads and writes go through, and the memo file. Handles keep their own
// descriptor only for their locks. Because every handle reads through this
// object, a write by one handle is seen by the others at once; the handles
// sitting on a rewritten record re-read it and are told.
//
// The record count trusts the smaller of the header's count and what the file
// size holds (an append writes the record before the count, so a process that
// dies in between leaves the header behind the data, never ahead of it). The
// count is read and written only under the header lock, so that no process
// sees an append half done or writes back a count older than the file's; the
// only writer (an exclusive open, a file lock) keeps it in memory instead and
// writes it on commit, unlock and close. Whoever holds an index lock counts
// from the header, though (a build of the index file, a mend from its
// journal): so a file lock's appends reach the header before the index lock
// they were written under goes (publishCount), else another process would
// drop their keys.
//
// Damage found at open (a record length that does not match the fields, a
// count beyond the file's end) is kept with the object and traced once; the
// records that are there stay readable. A file cut while open (by another
// program, a full disk) follows the same rule: the count the header names
// beyond the file's end is damage, told once where it is found, and from then
// on the table is the records the file holds, read only. A read of a record
// that the count took in and that lies wholly or partly beyond the end raises
// the damage; a read ahead or a count that finds the end before it is needed
// reports it to the error handler. No record past the end is ever read as a
// row of zeros. Like the handles, it belongs to the one GUI thread.
class TableFile
{
public:
    // The shared object of the table at hostPath, opened when no handle of this
    // process has it yet. A damaged table or a missing memo file raises an error
    // that names the file (windowsName).
    static std::shared_ptr<TableFile> open(const QString &hostPath, const QString &windowsName);

    // Whether a handle of this process has the table at hostPath open: such a
    // file must not be replaced or deleted under it.
    static bool isOpen(const QString &hostPath);

    ~TableFile();
    TableFile(const TableFile &) = delete;
    TableFile &operator=(const TableFile &) = delete;

    // The Windows-form path (spelling as on disk) and the host path.
    const QString &windowsName() const { return mData.windowsName(); }
    const QString &hostPath() const { return mHostPath; }

    // The header as read at open (the count in it is not kept up to date). Its
    // record length is the one the records are read with: for a damaged header
    // the length the fields and the file's size agree on.
    const DbfHeader &header() const { return mHeader; }

    // What is damaged, in words for the user; empty when the file is sound.
    QString damage() const;

    // The damage as the error text that names the table.
    QString damageMessage() const;

    bool isDamaged() const { return !mLayoutDamage.isEmpty() || !mCountDamage.isEmpty(); }

    // The record length does not match the fields: no write may trust the layout.
    bool hasLayoutDamage() const { return !mLayoutDamage.isEmpty(); }

    // The memo file, or null when the table has no memo fields.
    MemoFile *memo() const { return mMemo.get(); }

    // Whether writes can reach the file at all.
    bool isWritable() const { return mData.isWritable(); }

    // The record count as last seen.
    qint64 recordCount() const { return mRecordCount; }

    // Reads the count from the header and the file size again and returns it.
    qint64 refreshRecordCount();

    // The count as the file holds it, read without the header lock: only for
    // callers that hold a lock every appender takes before it writes (the
    // index lock), which waiting for the header lock could deadlock. Every
    // record the index files hold is in it (see publishCount()).
    qint64 recordCountUnderIndexLock() { return isCountDeferred() ? mRecordCount : countInFile(); }

    // Reads up to count records from first into out; returns how many were
    // whole. The first record asked for lying beyond a file cut short raises
    // the damage; later ones are reported (see the class comment).
    qint64 readRecords(qint64 first, qint64 count, char *out);

    // Fetches record recNo into the processor's cache ahead of its read.
    void prefetchRecord(qint64 recNo) const
    {
        mMapping.prefetch(mHeader.recordOffset(recNo), mHeader.recordLength);
    }

    // Rewrites record recNo.
    void writeRecord(qint64 recNo, const QByteArray &bytes);

    // The header lock for the lifetime of the object: shared to read the count,
    // exclusive to append or to write the header. Held only for a few reads and
    // writes, never while caller code runs; nested locks of one process take
    // the outer one's.
    class HeaderLock
    {
    public:
        HeaderLock(TableFile &file, bool exclusive);
        ~HeaderLock();
        HeaderLock(const HeaderLock &) = delete;
        HeaderLock &operator=(const HeaderLock &) = delete;

    private:
        TableFile &mFile;
    };

    // The header lock of an append, asked for in one request together with the
    // first byte of the file lock's range (see lockmap.h): when granted, no
    // other handle holds a file lock, and the new record needs no question of
    // its own. When another holds either, it waits for the header lock alone.
    class AppendLock
    {
    public:
        explicit AppendLock(TableFile &file);
        ~AppendLock();
        AppendLock(const AppendLock &) = delete;
        AppendLock &operator=(const AppendLock &) = delete;

        // The lock showed that no other handle holds a file lock.
        bool excludesFileLocks() const { return mGate; }

    private:
        TableFile &mFile;
        bool mGate = false;
    };

    // The count an append goes on from: while the count is deferred the one
    // kept here, else the header's, read from the mapping under the exclusive
    // header lock the caller holds. A count beyond the file's end raises the
    // damage: nothing is written into a file cut short.
    qint64 countForAppend();

    // Writes bytes as record recNo (the count + 1), the end-of-file mark after
    // it, then, unless the count is deferred, the new count and the date. The
    // caller holds the header lock exclusively from reading the count to here
    // (while the count is deferred it needs none).
    void appendRecord(qint64 recNo, const QByteArray &bytes);

    // Writes today's date into the header when anything was written since the
    // last time, and while the count is deferred the count too. Never writes a
    // count another process may have moved on.
    void writeStampIfModified();

    // Flushes the table and its memo file to the disk.
    void sync();

    // Sets or clears header flag bits (byte 28).
    void setTableFlag(quint8 flag, bool on);

    // The current table flags.
    quint8 tableFlags() const { return mHeader.tableFlags; }

    // Mends the header after a crash; only on an exclusive open: a count
    // larger than the data shrinks to it, and records beyond the count (an
    // append whose count never got written) are cut off. What changed is traced.
    void repair();

    // Changes with every write through this object; a handle's read-ahead
    // buffer is only good while the number stays the same.
    quint64 generation() const { return mGeneration; }

    // Who keeps the record count: the header, which every append writes, or
    // the only writer, in memory (deferred): its appends leave the header's
    // count and date alone until a commit or the end of the deferral writes
    // both. Exclusive: nobody else has the table open. FileLock: other
    // processes read the table meanwhile and take its index locks.
    enum class CountKeeper { Header, Exclusive, FileLock };
    void setCountKeeper(CountKeeper keeper);
    bool isCountDeferred() const { return mCountKeeper != CountKeeper::Header; }

    // Before a handle lets go of an index lock: while a file lock keeps the
    // count, writes it into the header if appends moved it on, so that whoever
    // takes the index lock next counts every record the index files hold.
    // Waiting for the header lock under the index lock cannot hang here: under
    // another's file lock an appender gives up before it asks for the index lock.
    void publishCount();

    // Drops the records that are marked deleted by moving the others down and
    // cutting the file; memo pointers move with their records, so the memo
    // file stays valid. Returns the new record count. Only for a handle that
    // holds the table for itself: no other may read while records move.
    qint64 compact();

    // The index files open on this table in this process, shared by all its
    // handles; made on first use with the code page of the handle that asks.
    TableIndexes &indexes(kv::CodePage codePage);

    // Whether any handle asked for the index files yet.
    bool hasIndexes() const { return mIndexes != nullptr; }

    // The handles on this file.
    void attach(Table *table);
    void detach(Table *table);
    const QList<Table *> &handles() const { return mHandles; }

private:
    TableFile() = default;

    // Finds the record length to read with and the count, and notes damage.
    void checkLayout();

    // The count as the file holds it now: the header's, at most what the size
    // holds; a count beyond the end is noted as damage. Only under the header
    // lock, or a lock every appender takes.
    qint64 countInFile();

    // The header's count and the file's size, read in this order (an append
    // writes its record before its count). A count beyond the size is looked
    // at once more before it is believed: a program that writes its count
    // first may be in the middle of an append.
    struct CountLook
    {
        qint64 stated = 0;
        qint64 size = 0;
    };
    CountLook lookAtCount() const;

    // The file ended before record recNo: true when it holds the record by
    // now (an append came meanwhile). Else, when the header's count takes the
    // record in, the file was cut: damage, raised when the caller needs that
    // very record, else left for reporting.
    bool recordAppeared(qint64 recNo, bool needed);

    // Notes the cut and raises the damage.
    [[noreturn]] void raiseCut(const CountLook &look);

    // Notes a count the size does not bear out; true the first time.
    bool noteCut(const CountLook &look);

    // The words for a count the file's size does not bear out.
    QString countDamageText(qint64 stated, qint64 size) const;

    // Writes today's date, or today's date and the count, into the header.
    void writeDate();
    void writeStamp(qint64 count);

    // The date the header gets: taken from the clock once until the next
    // commit, not for every record.
    QDate stampDate();

    QString mHostPath;
    QString mCanonicalPath;
    HostFile mData;
    mutable FileMapping mMapping; // record reads without a system call
    DbfHeader mHeader;
    std::unique_ptr<MemoFile> mMemo;
    qint64 mRecordCount = 0;
    mutable qint64 mSizeHolds = 0; // the records the file's size was last seen to hold
    QDate mStampDate;              // null: to be taken from the clock
    quint64 mGeneration = 0;
    bool mModified = false;
    CountKeeper mCountKeeper = CountKeeper::Header;
    bool mCountAhead = false; // the count kept in memory is beyond the header's
    int mHeaderLocks = 0;
    QString mLayoutDamage;
    QString mCountDamage;
    bool mCutUnreported = false; // a cut found by a count, for the next chance to tell
    std::unique_ptr<TableIndexes> mIndexes;
    QList<Table *> mHandles;
};

} // namespace xbase
