#pragma once

#include "xbase/index/indexfile.h"
#include "xbase/recordview.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace xbase {

class TableFile;

// The index files open on one table in this process, shared by all its
// handles like the TableFile that owns this object. Every record write of any
// handle changes the trees of every order here on their pages, under the
// index files' locks and through their journals, so that other processes and
// handles see it at once and a writer that dies half way leaves nothing the
// next one cannot mend.
class TableIndexes
{
public:
    TableIndexes(TableFile &file, RecordView fields);

    // The index file at the host path, shared when a handle has it open already,
    // else a new one without orders (the caller opens or builds it).
    std::shared_ptr<IndexFile> acquire(const QString &hostPath, const QString &windowsName, IndexFormat format,
                                       bool *isNew);

    // The fields and code page expressions are parsed against.
    const RecordView &fields() const { return mFields; }

    // The order for a tag an index file holds; one whose key or condition this
    // table cannot evaluate (or whose key length the file does not fit) keeps
    // its keys unusable, with why in trouble.
    std::unique_ptr<IndexOrder> orderFor(const IndexFile &index, const TagInfo &tag, kv::CodePage codePage,
                                         QString *trouble) const;

    // Puts an order in place of its namesake among the orders of a file, or
    // after them; in an NTX file it replaces the one there.
    static void putOrder(std::vector<std::unique_ptr<IndexOrder>> &orders, std::unique_ptr<IndexOrder> order);

    // When another process erased the index file and perhaps made it anew,
    // lets go of the file this process has open and takes what the path
    // names now, so that no write lands in a file nobody else sees: the new
    // file's tags become the orders, keeping the orders of ours it holds
    // alike; one it lacks, a damaged or a missing file, and the file is built
    // from the table with them. Every change asks under the index lock; a
    // reader asks where it starts a walk or a seek (a step of a walk goes on
    // in the file it began in).
    void followReplaced(IndexFile &index);

    // Builds the whole file from the orders and the table's records (orders
    // that cannot be evaluated keep their keys). A private copy serves a handle
    // that may not write. Raises an error naming the file on failure.
    void build(IndexFile &index, std::vector<std::unique_ptr<IndexOrder>> orders, bool privateCopy);

    // Mends what a writer that died left in the index file's journal, so that
    // a handle opening the file finds it agreeing with the table.
    void mendInterrupted(IndexFile &index);

    // Opens the index files for a record write: each one's lock is taken (in
    // path order) and the record noted in its journal, before the table sees
    // the write. oldBytes is the record before the write, empty for an append.
    // A file found damaged is built anew first; a journal that cannot be
    // written raises the error naming the file, and nothing is locked then.
    void beginWrite(quint32 recNo, const QByteArray &oldBytes);

    // Changes every order after the record was written and writes the changed
    // pages and lets go of the locks, the table's header counting the record
    // first (TableFile::publishCount); in bulk mode (only for the sole writer)
    // that waits for a few hundred records or saveChanged(). A file whose
    // pages cannot be written keeps its journal, which the next write, read
    // or open mends from; the first such failure is raised after every file
    // let go of its lock.
    void recordWritten(quint32 recNo, const QByteArray &oldBytes, const QByteArray &newBytes, bool bulk);

    // The write failed: the trees are made to agree with the record as the
    // file holds it, and the locks go, the table's header counting first the
    // records they hold (TableFile::publishCount). Never raises.
    void abortWrite();

    // Writes what bulk mode kept back. False with a reason on failure (a
    // header that cannot be written raises, after the locks went).
    bool saveChanged(QString *error = nullptr);

    // Builds every file anew from the table: after a pack, when every record
    // number may have moved.
    void rebuildAll();

    // Runs a reading operation on the index file's current pages. A file
    // found damaged is mended from its journal (what a writer that failed or
    // died left there) or else built anew from the table, and the operation
    // runs again; damage that stays (or a file this process may not write)
    // raises an error naming the file. A write of this process that failed
    // half way is mended first; when that fails again, the read raises its error.
    template <typename Op>
    auto read(IndexFile &index, Op &&op) -> decltype(op())
    {
        if (index.hasUnfinishedChange())
            mendInterrupted(index);
        // First what the journal mends, then a build, then it stays.
        for (int attempt = 0;; ++attempt) {
            try {
                return index.read(op);
            } catch (const indexio::Damage &damage) {
                if (attempt >= 2 || !rebuildDamaged(index, damage, attempt == 0))
                    raiseDamage(index, damage);
            }
        }
    }

private:
    enum class Mending { Nothing, Done, Failed };

    std::vector<std::shared_ptr<IndexFile>> live();
    std::vector<std::shared_ptr<IndexFile>> writable();
    // IndexFile::beginChange() on the file the path names now.
    std::optional<IndexJournal::Pending> beginChange(IndexFile &index);
    // Under the index lock, the lock kept; false (the lock gone) with the reason when a write failed.
    bool mend(IndexFile &index, const IndexJournal::Pending &pending, QString *error);
    // Takes the lock, mends what the journal holds and lets go; throws indexio::Damage.
    Mending mendFromJournal(IndexFile &index, QString *error);
    const RecordSource *recordAt(quint32 recNo, QByteArray &buffer, RecordView &view) const;
    [[noreturn]] void raiseDamage(const IndexFile &index, const indexio::Damage &damage) const;
    bool rebuildDamaged(IndexFile &index, const indexio::Damage &damage, bool journalFirst);
    // Runs letGo, which lets go of index locks, after TableFile::publishCount(),
    // and also when that raises.
    void publishCountThen(const std::function<void()> &letGo);

    TableFile &mFile;
    RecordView mFields;
    std::vector<std::weak_ptr<IndexFile>> mIndexes;
    std::vector<std::shared_ptr<IndexFile>> mChanging; // locked for the write in progress
    int mBulkRecords = 0;
};

} // namespace xbase
