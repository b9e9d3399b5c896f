#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace xbase {

// The journal beside an index file (its name with ".jnl" appended). A
// process that changes the index notes each record it is about to write
// (number and old bytes) before the table sees the write, then the images of
// the pages it will write, and clears the journal when the pages are in
// place. Whoever takes the index lock next and finds the journal not clear
// knows that its writer died half way: with page images it writes them (the
// change was complete), without them it makes the trees agree with the
// records noted. The journal is only touched under the index lock.
class IndexJournal
{
public:
    // What a journal holds when its writer did not finish.
    struct Pending
    {
        std::vector<std::pair<quint32, QByteArray>> records; // record number, bytes before the write (empty: append)
        std::vector<std::pair<quint32, QByteArray>> pages;   // offset, page image; empty when not committed
    };

    explicit IndexJournal(QString indexHostPath);
    ~IndexJournal();
    IndexJournal(const IndexJournal &) = delete;
    IndexJournal &operator=(const IndexJournal &) = delete;

    const QString &path() const { return mPath; }

    // What a dead writer left; none when the journal is clear, not there or
    // holds no complete header (no writer got as far as a note). A journal
    // that does not add up raises indexio::Damage.
    std::optional<Pending> pending();

    // Notes a record about to be written; false with a reason.
    bool noteRecord(quint32 recNo, const QByteArray &oldBytes, QString *reason = nullptr);

    // Records noted since the last clear.
    bool hasRecords() const { return mRecordCount > 0; }

    // Writes the page images and marks the change complete; false with a reason.
    bool commitPages(const std::vector<std::pair<quint32, QByteArray>> &pages, QString *reason = nullptr);

    // Marks the journal clear after a change under the index lock: writes
    // only when something was noted or committed since pending() found it.
    bool finish(QString *reason = nullptr);

    // Marks the journal clear, whatever it holds.
    bool clear(QString *reason = nullptr);

private:
    bool ensureOpen(QString *reason);
    // Writes and syncs a clear header unless the file holds one already.
    bool ensureHeader(QString *reason);
    bool writeHeader(quint32 state, quint32 pageCount, QString *reason);
    bool writeAt(qint64 offset, QByteArrayView bytes, QString *reason);

    QString mPath;
    int mFd = -1;
    quint32 mRecordCount = 0;
    qint64 mRecordsEnd = 0;
    bool mHasHeader = false;  // the file holds our header (known from a read or our own write)
    bool mFoundClear = false; // pending() found it clear and nothing was written since
    std::vector<char> mScratch; // a note or the page images as written, kept for the next change
};

} // namespace xbase
