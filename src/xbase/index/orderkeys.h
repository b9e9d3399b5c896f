#pragma once

#include "xbase/expr/expression.h"
#include "xbase/index/keycodec.h"
#include "xbase/index/keylist.h"
#include "xbase/index/tagkeys.h"

#include <QByteArray>

#include <functional>
#include <optional>
#include <vector>

namespace xbase {

class RecordSource;

// The keys of one order in memory: its tag, the parsed key and condition, the
// sorted key list, and each record's current key, so that the old key of a
// record that changes is known without reading the old record again.
class OrderKeys
{
public:
    // Parses the tag's key and condition against the table's fields; an
    // expression that does not parse raises the error naming it and the table.
    // The key length and type come from the expression.
    OrderKeys(const TagInfo &tag, const RecordSource &fields, IndexFormat format,
              kv::CodePage codePage = kv::CodePage::Cp1252, const QString &tableName = {});

    // An order of a file whose key or condition this table cannot evaluate (a
    // function or a field it lacks): it keeps the keys the file holds, is
    // written back as it was and never controls; why is the reason.
    OrderKeys(TagKeys stored, IndexFormat format, QString why);

    // The order can be evaluated and maintained; else why not.
    bool isUsable() const { return mUnusable.isEmpty(); }
    const QString &unusableReason() const { return mUnusable; }

    // Name, expressions, key length and flags.
    const TagInfo &info() const { return mInfo; }

    // The format the keys are encoded for.
    IndexFormat format() const { return mFormat; }

    // Type and length of the keys.
    const KeyShape &shape() const { return mShape; }

    // The parsed key and condition (the condition is null when there is none).
    const Expression &keyExpression() const { return mKey; }
    const Expression &condition() const { return mCondition; }

    // The sorted keys.
    const KeyList &keys() const { return mKeys; }

    // The record's key; none when the condition leaves the record out.
    std::optional<QByteArray> keyFor(const RecordSource &record) const;

    // The key a value gives as a seek key: text as it is (not padded: a partial
    // key), other values encoded to the full key length.
    QByteArray seekKey(const Value &value) const;

    // Rebuilds every key from records 1..count.
    void rebuild(quint32 count, const std::function<const RecordSource &(quint32 recNo)> &recordAt);

    // Brings the record's entry up to date after it was written (or appended);
    // true when the order changed.
    bool update(quint32 recNo, const RecordSource &record);

    // The key stored for a record; none when the record is not in the order.
    std::optional<QByteArrayView> keyOf(quint32 recNo) const;

    // Where the record stands in the key list; invalid when it is not in the order.
    KeyList::Position positionOf(quint32 recNo) const;

    // The tag with all keys, ready to be written.
    TagKeys toTagKeys() const;

private:
    bool store(quint32 recNo, const std::optional<QByteArray> &key);

    TagInfo mInfo;
    IndexFormat mFormat;
    kv::CodePage mCodePage;
    Expression mKey;
    Expression mCondition;
    KeyShape mShape;
    KeyList mKeys;
    QByteArray mKeyByRecord;          // key of record r at (r - 1) * key length
    std::vector<bool> mInOrder;       // record r is in the order
    QString mUnusable;                // why the order cannot be evaluated; empty when it can
    TagKeys mStored;                  // an unusable order's keys as the file holds them
};

} // namespace xbase
