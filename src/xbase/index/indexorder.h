#pragma once

#include "xbase/expr/expression.h"
#include "xbase/index/keycodec.h"
#include "xbase/index/tagkeys.h"
#include "xbase/index/tagtree.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>

namespace xbase {

class RecordSource;

// One order of an index file: its tag, the parsed key and condition, and the
// tag's tree on the file's pages (set by the IndexFile once the file holds
// the tag).
class IndexOrder
{
public:
    // Parses the tag's key and condition against the table's fields; an
    // expression that does not parse raises the error naming it and the table.
    // The key length and type come from the expression.
    IndexOrder(const TagInfo &tag, const RecordSource &fields, IndexFormat format,
               kv::CodePage codePage = kv::CodePage::Cp1252, const QString &tableName = {});

    // An order of a file whose key or condition this table cannot evaluate (a
    // function or a field it lacks): its pages are left as they are and it
    // never controls; why is the reason.
    IndexOrder(const TagInfo &stored, IndexFormat format, QString why);

    // The order can be evaluated and maintained; else why not.
    bool isUsable() const { return mUnusable.isEmpty(); }
    const QString &unusableReason() const { return mUnusable; }

    // Name, expressions, key length and flags.
    const TagInfo &info() const { return mInfo; }
    bool isDescending() const { return mInfo.descending; }
    bool isUnique() const { return mInfo.unique; }

    IndexFormat format() const { return mFormat; }
    const KeyShape &shape() const { return mShape; }
    kv::CodePage codePage() const { return mCodePage; }

    // Two key or condition expressions read alike: without case and blanks.
    static bool sameExpression(const QString &a, const QString &b);

    // The tag is this order's: same name, key, condition and key length.
    bool isOrderOf(const TagInfo &tag) const;

    // The parsed key and condition (the condition is null when there is none).
    const Expression &keyExpression() const { return mKey; }
    const Expression &condition() const { return mCondition; }

    // Takes the key length a file holds when it is another encoding of the
    // same key: a number key of 4 bytes in a CDX file is Visual FoxPro's
    // integer key. False when the length cannot be served.
    bool adoptStoredLength(int length);

    // The record's key; none when the condition leaves the record out.
    std::optional<QByteArray> keyFor(const RecordSource &record) const;

    // The key a value gives as a seek key: text as it is (not padded: a
    // partial key), other values encoded to the full key length.
    QByteArray seekKey(const Value &value) const;

    // The tree on the file's pages; null until the file holds the tag.
    TagTree *tree() const { return mTree.get(); }
    void setTree(std::unique_ptr<TagTree> tree) { mTree = std::move(tree); }

    // Brings the record's entry up to date after it was written: the entry of
    // the old record (none for an append) goes, the new one comes, as the
    // condition and the unique flag say. True when the tree changed.
    bool update(quint32 recNo, const RecordSource *oldRecord, const RecordSource &newRecord);

    // Makes the tree agree with the record as it is now, whatever the tree
    // held for it before: after a writer died half way. oldRecord is what the
    // record held before that write, when known.
    void mend(quint32 recNo, const RecordSource *oldRecord, const RecordSource *record);

    // Every key of records 1..count in key order (for a full build); entries
    // of a unique order only for the first record of each key.
    TagKeys buildKeys(quint32 count, const std::function<const RecordSource *(quint32 recNo)> &recordAt) const;

    // The tree's entries as they stand (for a full build of an order that
    // cannot be evaluated: its keys are kept).
    TagKeys storedKeys() const;

private:
    void insert(const QByteArray &key, quint32 recNo);

    TagInfo mInfo;
    IndexFormat mFormat;
    kv::CodePage mCodePage;
    Expression mKey;
    Expression mCondition;
    KeyShape mShape;
    QString mUnusable;
    std::unique_ptr<TagTree> mTree;
};

} // namespace xbase
