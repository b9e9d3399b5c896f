#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace xbase {

class Table;

// What happens to a record when a handle writes it.
enum class RecordChangeKind {
    Update, // an existing record was rewritten
    Append, // a new record was added at the end
    Delete, // the deletion flag was set (other bytes may have changed too)
    Recall  // the deletion flag was cleared
};

// One record write, with the whole record bytes before and after (byte 0 is
// the deletion flag, field i starts at FieldDef::offset).
struct RecordChange
{
    RecordChangeKind kind = RecordChangeKind::Update;
    qint64 recNo = 0;        // 0 in the "about to" call of an append: the number is given while writing
    QByteArrayView oldBytes; // the record as it is on disk before the write; empty for an append
    QByteArrayView newBytes; // the record as written; in the "about to" call the memo
                             // pointers of memo fields put since the last save are still the old ones
};

// Told before and after every record write of the handle it is added to
// (Table::addRecordListener): the seam for index maintenance. recordAboutToChange
// may raise a kv::Error to refuse the write; nothing is written then and the
// caller's pending changes stay. Neither call may move the handle.
class RecordListener
{
public:
    virtual ~RecordListener() = default;

    // Before the bytes go to the file.
    virtual void recordAboutToChange(Table &table, const RecordChange &change) { Q_UNUSED(table) Q_UNUSED(change) }

    // After the bytes are in the file.
    virtual void recordChanged(Table &table, const RecordChange &change) { Q_UNUSED(table) Q_UNUSED(change) }
};

} // namespace xbase
