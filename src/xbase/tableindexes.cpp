#include "xbase/tableindexes.h"

#include "xbase/tablefile.h"
#include "xbase/xbaseerror.h"
#include "xbase/xbasetrace.h"

#include "platform/error/errorhandler.h"
#include "platform/text/lettercase.h"

#include <algorithm>

namespace xbase {

namespace {

// Records read at once while building keys.
constexpr qint64 kChunkBytes = 256 * 1024;

// Records bulk mode changes before it writes the pages and lets others in.
constexpr int kBulkRecords = 256;

// Times a change follows an index file that another process replaced before it gives up.
constexpr int kMaxFollows = 100;

} // namespace

TableIndexes::TableIndexes(TableFile &file, RecordView fields)
    : mFile(file), mFields(std::move(fields))
{
}

std::vector<std::shared_ptr<IndexFile>> TableIndexes::live()
{
    std::vector<std::shared_ptr<IndexFile>> result;
    std::erase_if(mIndexes, [](const std::weak_ptr<IndexFile> &weak) { return weak.expired(); });
    for (const auto &weak : mIndexes) {
        if (auto index = weak.lock())
            result.push_back(std::move(index));
    }
    return result;
}

std::vector<std::shared_ptr<IndexFile>> TableIndexes::writable()
{
    std::vector<std::shared_ptr<IndexFile>> result = live();
    std::erase_if(result, [](const auto &index) { return !index->isWritable(); });
    // One lock order for every process, so that two writers never wait on each other.
    std::sort(result.begin(), result.end(),
              [](const auto &a, const auto &b) { return a->hostPath() < b->hostPath(); });
    return result;
}

std::shared_ptr<IndexFile> TableIndexes::acquire(const QString &hostPath, const QString &windowsName,
                                                 IndexFormat format, bool *isNew)
{
    for (const auto &index : live()) {
        if (index->hostPath() == hostPath) {
            *isNew = false;
            return index;
        }
    }
    auto index = std::make_shared<IndexFile>(hostPath, windowsName, format);
    mIndexes.push_back(index);
    *isNew = true;
    return index;
}

void TableIndexes::putOrder(std::vector<std::unique_ptr<IndexOrder>> &orders, std::unique_ptr<IndexOrder> order)
{
    // An NTX file holds one order: a new one replaces it.
    if (order->format() == IndexFormat::Ntx)
        orders.clear();
    const auto same = std::find_if(orders.begin(), orders.end(), [&](const auto &existing) {
        return kv::equalsNoCase(existing->info().name, order->info().name);
    });
    if (same != orders.end())
        *same = std::move(order);
    else
        orders.push_back(std::move(order));
}

std::unique_ptr<IndexOrder> TableIndexes::orderFor(const IndexFile &index, const TagInfo &tag, kv::CodePage codePage,
                                                   QString *trouble) const
{
    const kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
    try {
        auto order = std::make_unique<IndexOrder>(tag, mFields, index.format(), codePage, mFile.windowsName());
        // Keys of another length were made by another expression: the pages cannot serve it.
        if (!order->adoptStoredLength(tag.keyLength))
            throw kv::Error(kErrorSubSystem, kv::GenCode::Arg,
                            QStringLiteral("Schlüssellänge %1 statt %2").arg(tag.keyLength).arg(order->shape().length));
        return order;
    } catch (const kv::Error &error) {
        *trouble = error.description();
        qCWarning(lcXbase).noquote() << "order" << tag.name << "of" << index.windowsName()
                                     << "cannot be used and keeps its keys:" << *trouble;
        return std::make_unique<IndexOrder>(tag, index.format(), *trouble);
    }
}

void TableIndexes::followReplaced(IndexFile &index)
{
    if (!index.replacedOnDisk() || index.isChanging())
        return;
    qCWarning(lcXbase).noquote() << "index" << index.windowsName()
                                 << "was erased or replaced by another process: reopened";
    // Orders this table cannot evaluate keep nothing but the old file's keys: they go with it.
    std::vector<std::unique_ptr<IndexOrder>> ours = index.takeOrders();
    std::erase_if(ours, [](const auto &order) { return !order->isUsable(); });
    for (const auto &order : ours)
        order->setTree(nullptr);
    const kv::CodePage codePage = ours.empty() ? kv::CodePage::Cp1252 : ours.front()->codePage();
    const bool writable = index.isWritable();
    const IndexFile::Catalogue catalogue = index.reopen();

    std::vector<std::unique_ptr<IndexOrder>> orders;
    if (catalogue.status == IndexContent::Ok) {
        QString trouble;
        for (const IndexFile::CatalogueTag &tag : catalogue.tags) {
            const auto same = std::find_if(ours.begin(), ours.end(),
                                           [&](const auto &order) { return order->isOrderOf(tag.info); });
            if (same != ours.end()) {
                orders.push_back(std::move(*same));
                ours.erase(same);
            } else {
                orders.push_back(orderFor(index, tag.info, codePage, &trouble));
            }
        }
        if (ours.empty()) {
            index.adopt(catalogue, std::move(orders));
            mendInterrupted(index);
            return;
        }
    }
    // Ours the file lacks (or holds otherwise) are built into it.
    for (auto &order : ours)
        putOrder(orders, std::move(order));
    if (!orders.empty())
        build(index, std::move(orders), !writable);
}

std::optional<IndexJournal::Pending> TableIndexes::beginChange(IndexFile &index)
{
    // Whether the file was replaced is asked under its lock; a replaced one is followed then.
    for (int attempt = 0;; ++attempt) {
        try {
            return index.beginChange();
        } catch (const IndexFile::Replaced &) {
            if (attempt >= kMaxFollows)
                throw indexio::Damage{QStringLiteral("die Datei wird fortwährend ersetzt")};
            followReplaced(index);
        }
    }
}

void TableIndexes::raiseDamage(const IndexFile &index, const indexio::Damage &damage) const
{
    raiseError(kv::GenCode::Data,
               QStringLiteral("Die Indexdatei %1 ist beschädigt: %2").arg(index.windowsName(), damage.reason),
               index.windowsName());
}

bool TableIndexes::rebuildDamaged(IndexFile &index, const indexio::Damage &damage, bool journalFirst)
{
    if (!index.isWritable() || index.isChanging())
        return false;
    // A writer that failed or died half way left what it meant to write in
    // the journal: that mends the file at the cost of a few pages.
    if (journalFirst) {
        QString error;
        try {
            switch (mendFromJournal(index, &error)) {
            case Mending::Done:
                return true;
            case Mending::Failed:
                raiseError(kv::GenCode::Io, error, index.windowsName());
            case Mending::Nothing:
                break;
            }
        } catch (const indexio::Damage &) {
            // beyond the journal: built anew below
        }
    }
    // The keys of an order this table cannot evaluate cannot be read from a
    // damaged file nor built: such an order goes.
    std::vector<std::unique_ptr<IndexOrder>> orders = index.takeOrders();
    std::erase_if(orders, [](const auto &order) { return !order->isUsable(); });
    if (orders.empty())
        return false;
    qCWarning(lcXbase).noquote() << "index" << index.windowsName() << "damaged, built anew:" << damage.reason;
    build(index, std::move(orders), false);
    return true;
}

const RecordSource *TableIndexes::recordAt(quint32 recNo, QByteArray &buffer, RecordView &view) const
{
    buffer.resize(mFile.header().recordLength);
    if (recNo == 0 || recNo > mFile.recordCountUnderIndexLock() || mFile.readRecords(recNo, 1, buffer.data()) != 1)
        return nullptr;
    view.setRecord(buffer.constData());
    return &view;
}

void TableIndexes::build(IndexFile &index, std::vector<std::unique_ptr<IndexOrder>> orders, bool privateCopy)
{
    const auto makeKeys = [&](const std::vector<std::unique_ptr<IndexOrder>> &built) {
        // Under the index lock no appender of ours is half way, so the count
        // is whole; waiting for the header lock there could deadlock.
        const qint64 count = index.isChanging() ? mFile.recordCountUnderIndexLock() : mFile.refreshRecordCount();
        const qint64 length = mFile.header().recordLength;
        const qint64 span = std::max<qint64>(1, kChunkBytes / length);
        QByteArray chunk;
        qint64 chunkFirst = 0;
        qint64 chunkCount = 0;
        RecordView view = mFields;
        auto recordAt = [&](quint32 recNo) -> const RecordSource * {
            if (qint64(recNo) < chunkFirst || qint64(recNo) >= chunkFirst + chunkCount) {
                chunkFirst = recNo;
                chunk.resize(std::min(span, count - recNo + 1) * length);
                chunkCount = mFile.readRecords(recNo, chunk.size() / length, chunk.data());
            }
            if (qint64(recNo) >= chunkFirst + chunkCount)
                return nullptr;
            view.setRecord(chunk.constData() + (qint64(recNo) - chunkFirst) * length);
            return &view;
        };
        std::vector<TagKeys> keys;
        for (const auto &order : built) {
            chunkCount = 0;
            keys.push_back(order->buildKeys(quint32(count), recordAt));
        }
        return keys;
    };
    QString error;
    bool done = false;
    try {
        done = index.build(std::move(orders), makeKeys, privateCopy, &error);
    } catch (const indexio::Damage &damage) {
        raiseDamage(index, damage);
    }
    if (!done)
        raiseError(kv::GenCode::Create, error, index.windowsName());
}

TableIndexes::Mending TableIndexes::mendFromJournal(IndexFile &index, QString *error)
{
    std::optional<IndexJournal::Pending> pending;
    try {
        pending = beginChange(index);
        if (pending && !mend(index, *pending, error))
            return Mending::Failed;
    } catch (...) {
        if (index.isChanging())
            index.pages()->unlock();
        throw;
    }
    if (!index.endChange(error))
        return Mending::Failed;
    return pending ? Mending::Done : Mending::Nothing;
}

void TableIndexes::mendInterrupted(IndexFile &index)
{
    if (!index.isWritable() || index.isChanging())
        return;
    QString error;
    try {
        if (mendFromJournal(index, &error) == Mending::Failed)
            raiseError(kv::GenCode::Io, error, index.windowsName());
    } catch (const indexio::Damage &damage) {
        raiseDamage(index, damage);
    }
}

void TableIndexes::beginWrite(quint32 recNo, const QByteArray &oldBytes)
{
    for (int attempt = 0;; ++attempt) {
        mChanging = writable();
        // A copy to walk: the error paths empty mChanging.
        const std::vector<std::shared_ptr<IndexFile>> changing = mChanging;
        for (const std::shared_ptr<IndexFile> &index : changing) {
            QString error;
            bool mended = true;
            try {
                if (const std::optional<IndexJournal::Pending> pending = beginChange(*index))
                    mended = mend(*index, *pending, &error);
            } catch (const indexio::Damage &damage) {
                // Found before the table sees the write: a file built anew
                // from the table takes it as any other.
                abortWrite();
                if (attempt > 0 || !rebuildDamaged(*index, damage, true))
                    raiseDamage(*index, damage);
                break;
            } catch (...) {
                abortWrite();
                throw;
            }
            if (!mended || !index->journal().noteRecord(recNo, oldBytes, &error)) {
                abortWrite();
                raiseError(kv::GenCode::Io, error, index->windowsName());
            }
        }
        if (!mChanging.empty() || changing.empty())
            return;
    }
}

bool TableIndexes::mend(IndexFile &index, const IndexJournal::Pending &pending, QString *error)
{
    qCWarning(lcXbase).noquote() << "index" << index.windowsName() << "mended after an interrupted write";
    if (!pending.pages.empty()) {
        if (index.restorePages(pending.pages, error))
            return index.endChange(error, true);
        index.pages()->unlock();
        return false;
    }
    // The pages were never written: the trees lack the records noted, as they are now.
    QByteArray current;
    RecordView currentView = mFields;
    RecordView oldView = mFields;
    for (const auto &[recNo, old] : pending.records) {
        oldView.setRecord(old.size() == mFile.header().recordLength ? old.constData() : nullptr);
        const RecordSource *record = recordAt(recNo, current, currentView);
        for (const auto &order : index.orders())
            order->mend(recNo, old.isEmpty() ? nullptr : &oldView, record);
    }
    return index.endChange(error, true);
}

void TableIndexes::recordWritten(quint32 recNo, const QByteArray &oldBytes, const QByteArray &newBytes, bool bulk)
{
    if (mChanging.empty())
        return;
    RecordView newView = mFields;
    newView.setRecord(newBytes.constData());
    RecordView oldView = mFields;
    oldView.setRecord(oldBytes.constData());
    // A copy to walk: the error path empties mChanging.
    const std::vector<std::shared_ptr<IndexFile>> changing = mChanging;
    for (const std::shared_ptr<IndexFile> &index : changing) {
        try {
            for (const auto &order : index->orders())
                order->update(recNo, oldBytes.isEmpty() ? nullptr : &oldView, newView);
        } catch (const indexio::Damage &damage) {
            // The record is written: the others take it from their journals,
            // and a build from the table holds it.
            abortWrite();
            if (!rebuildDamaged(*index, damage, false))
                raiseDamage(*index, damage);
            return;
        }
    }
    mChanging.clear();
    // Bulk mode keeps the pages and the locks for a while; others wait that long.
    if (bulk && ++mBulkRecords < kBulkRecords)
        return;
    mBulkRecords = 0;
    // Every file lets go of its lock, whatever another one met.
    QString error;
    QString failedFile;
    publishCountThen([&] {
        for (const std::shared_ptr<IndexFile> &index : changing) {
            QString reason;
            if (!index->endChange(&reason) && error.isEmpty()) {
                error = reason;
                failedFile = index->windowsName();
            }
        }
    });
    if (!error.isEmpty())
        raiseError(kv::GenCode::Io, error, failedFile);
}

void TableIndexes::abortWrite()
{
    // The records bulk mode wrote before are in the pages kept: the header counts them before the locks go.
    try {
        mFile.publishCount();
    } catch (...) {
        // The file lock's end writes the count; the locks must go all the same.
    }
    const std::vector<std::shared_ptr<IndexFile>> changing = std::exchange(mChanging, {});
    for (const std::shared_ptr<IndexFile> &index : changing) {
        if (!index->isChanging())
            continue;
        try {
            QString error;
            const std::optional<IndexJournal::Pending> pending = index->journal().pending();
            if (!pending || mend(*index, *pending, &error))
                index->endChange(nullptr);
        } catch (...) {
            // The journal stays for the next writer.
        }
        // The lock must not.
        if (index->isChanging())
            index->pages()->unlock();
    }
}

bool TableIndexes::saveChanged(QString *error)
{
    mBulkRecords = 0;
    bool ok = true;
    publishCountThen([&] {
        for (const auto &index : live()) {
            if (index->isChanging() && !index->endChange(error))
                ok = false;
        }
    });
    return ok;
}

void TableIndexes::publishCountThen(const std::function<void()> &letGo)
{
    try {
        mFile.publishCount();
    } catch (...) {
        letGo(); // no lock stays behind for a header that could not be written
        throw;
    }
    letGo();
}

void TableIndexes::rebuildAll()
{
    for (const auto &index : live()) {
        if (!index->isOpen())
            continue;
        build(*index, index->takeOrders(), !index->isWritable());
    }
}

} // namespace xbase
