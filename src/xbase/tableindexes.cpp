#include "xbase/tableindexes.h"

#include "xbase/tablefile.h"

namespace xbase {

namespace {

// Records read at once while building keys.
constexpr qint64 kChunkBytes = 256 * 1024;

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

void TableIndexes::rebuild(IndexFile &index, OrderKeys *only)
{
    const qint64 count = mFile.refreshRecordCount();
    const qint64 length = mFile.header().recordLength;
    const qint64 span = std::max<qint64>(1, kChunkBytes / length);
    QByteArray chunk;
    qint64 chunkFirst = 0;
    qint64 chunkCount = 0;
    RecordView view = mFields;
    auto recordAt = [&](quint32 recNo) -> const RecordSource & {
        if (qint64(recNo) < chunkFirst || qint64(recNo) >= chunkFirst + chunkCount) {
            chunkFirst = recNo;
            chunk.resize(std::min(span, count - recNo + 1) * length);
            chunkCount = mFile.readRecords(recNo, chunk.size() / length, chunk.data());
        }
        view.setRecord(qint64(recNo) < chunkFirst + chunkCount
                           ? chunk.constData() + (qint64(recNo) - chunkFirst) * length
                           : nullptr);
        return view;
    };
    for (const auto &order : index.orders()) {
        if (only && order.get() != only)
            continue;
        chunkCount = 0;
        order->rebuild(quint32(count), recordAt);
    }
    mCoveredRecords = count;
    index.acceptOutsideState();
}

void TableIndexes::recordWritten(quint32 recNo, const QByteArray &bytes, bool bulk)
{
    const std::vector<std::shared_ptr<IndexFile>> indexes = live();
    if (indexes.empty())
        return;
    RecordView view = mFields;
    view.setRecord(bytes.constData());
    for (const auto &index : indexes) {
        bool changed = false;
        for (const auto &order : index->orders())
            changed = order->update(recNo, view) || changed;
        if (!changed)
            continue; // nothing for the file, nor for other processes, to learn
        if (bulk)
            index->markDirty();
        else
            index->noteChange();
    }
    mCoveredRecords = std::max<qint64>(mCoveredRecords, recNo);
}

void TableIndexes::ensureCurrent()
{
    const std::vector<std::shared_ptr<IndexFile>> indexes = live();
    if (indexes.empty())
        return;
    const bool countMoved = mFile.refreshRecordCount() != mCoveredRecords;
    for (const auto &index : indexes) {
        if (countMoved || index->changedOutside())
            rebuild(*index);
    }
}

bool TableIndexes::saveChanged(QString *error)
{
    bool ok = true;
    for (const auto &index : live()) {
        if (index->isDirty() && !index->save(error))
            ok = false;
    }
    return ok;
}

void TableIndexes::rebuildAll()
{
    for (const auto &index : live()) {
        rebuild(*index);
        index->markDirty();
    }
}

} // namespace xbase
