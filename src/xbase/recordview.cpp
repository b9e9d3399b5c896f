/*
 * Maps field names to 1-based positions and reads typed values straight from one record's raw
 * bytes, for key and condition expressions. The constructor builds the name map once; setRecord
 * must point the view at bytes before the reads are meaningful.
 */
#include "xbase/recordview.h"

#include "xbase/fieldvalue.h"

#include "platform/text/lettercase.h"

namespace xbase {

RecordView::RecordView(const QList<FieldDef> &fields, kv::CodePage codePage, const QHash<QString, int> &furtherNames)
    : mFields(fields), mCodePage(codePage)
{
    // Walking backward lets an earlier field overwrite a later one with the same upper-case name:
    // for fields "Name" and "NAME", "NAME" maps to 1.
    for (int i = int(mFields.size()) - 1; i >= 0; --i)
        mPositions.insert(kv::upper(mFields[i].name), i + 1); // the first of equal names wins
    for (auto it = furtherNames.cbegin(); it != furtherNames.cend(); ++it) {
        // A further name never overrides a field's own name and must point at an existing
        // position, 1 to the field count.
        if (!mPositions.contains(it.key()) && it.value() >= 1 && it.value() <= mFields.size())
            mPositions.insert(it.key(), it.value());
    }
}

int RecordView::fieldPos(QStringView name) const
{
    return mPositions.value(kv::upper(name), 0);
}

FieldShape RecordView::fieldShape(int pos) const
{
    const FieldDef &field = mFields.at(pos - 1);
    return {field.type, field.length, field.decimals};
}

Value RecordView::fieldValue(int pos) const
{
    const FieldDef &field = mFields.at(pos - 1);
    // With no record, each case below yields its type's empty value, e.g. a 3-wide 'C' field gives
    // three spaces.
    const char *bytes = mBytes ? mBytes + field.offset : nullptr;
    switch (field.type) {
    case 'N':
    case 'F':
        return bytes ? numberFromBytes(bytes, field.length) : 0.0;
    case 'D':
        return bytes ? dateFromBytes(bytes, field.length) : QDate();
    case 'L':
        return bytes ? logicalFromBytes(bytes, field.length) : false;
    case 'C':
        return bytes ? kv::decode(QByteArrayView(bytes, field.length), mCodePage) : QString(field.length, u' ');
    default:
        break;
    }
    // Memo fields read as empty text.
    if (field.isMemo() || !bytes)
        return QString();
    // Read-only types of other programs: through the general conversion.
    return Value::fromVariant(valueFromBytes(field, bytes, mCodePage));
}

} // namespace xbase
