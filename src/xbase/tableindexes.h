#pragma once

#include "xbase/index/indexfile.h"
#include "xbase/recordview.h"

#include <QString>

#include <memory>
#include <vector>

namespace xbase {

class TableFile;

// The index files open on one table in this process, shared by all its
// handles like the TableFile that owns this object: every record written by
// any handle updates the keys of every order here, so that all handles see
// one set of keys. Keys are rebuilt from the table when another process
// changed the table or an index file.
class TableIndexes
{
public:
    TableIndexes(TableFile &file, RecordView fields);

    // The index file at the host path, shared when a handle has it open already,
    // else a new one without orders (the caller loads or builds them).
    std::shared_ptr<IndexFile> acquire(const QString &hostPath, const QString &windowsName, IndexFormat format,
                                       bool *isNew);

    // The fields and code page expressions are parsed against.
    const RecordView &fields() const { return mFields; }

    // Builds the keys of every order of the index file (or only of `only`) from the table's records.
    void rebuild(IndexFile &index, OrderKeys *only = nullptr);

    // Updates every order after record recNo was written. An index file whose
    // keys changed is marked for the next save, and outside bulk mode its
    // change counter moves.
    void recordWritten(quint32 recNo, const QByteArray &bytes, bool bulk);

    // Rebuilds the keys of the files another process changed, and of all files
    // when the table holds records the keys do not cover yet.
    void ensureCurrent();

    // Writes every index file whose keys changed. False with a reason on failure.
    bool saveChanged(QString *error = nullptr);

    // Rebuilds the keys of every file from the table and marks the files for
    // the next save: after a pack, when every record number may have moved.
    void rebuildAll();

private:
    std::vector<std::shared_ptr<IndexFile>> live();

    TableFile &mFile;
    RecordView mFields;
    std::vector<std::weak_ptr<IndexFile>> mIndexes;
    qint64 mCoveredRecords = 0;
};

} // namespace xbase
