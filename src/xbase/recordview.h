#pragma once

#include "xbase/expr/recordsource.h"
#include "xbase/fielddef.h"

#include "platform/text/codepage.h"

#include <QHash>
#include <QList>
#include <QString>

namespace xbase {

// The fields of a table and the raw bytes of one of its records, seen as the
// record a key or condition expression reads. Memo fields read as empty text:
// keys and conditions never look into the memo file.
class RecordView : public RecordSource
{
public:
    // Fields are found by their names and by further names (upper case ->
    // position), such as the long names a database container keeps.
    RecordView(const QList<FieldDef> &fields, kv::CodePage codePage, const QHash<QString, int> &furtherNames = {});

    // Points the view at a record's bytes (byte 0 is the deletion flag); the
    // bytes must outlive the use. Null reads every field as its empty value.
    void setRecord(const char *bytes) { mBytes = bytes; }

    int fieldPos(QStringView name) const override;
    FieldShape fieldShape(int pos) const override;
    Value fieldValue(int pos) const override;
    bool isDeleted() const override { return mBytes && mBytes[0] == '*'; }

private:
    QList<FieldDef> mFields;
    QHash<QString, int> mPositions; // upper-case name -> first position
    kv::CodePage mCodePage;
    const char *mBytes = nullptr;
};

} // namespace xbase
