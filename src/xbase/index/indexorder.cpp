/*
 * Binds one index tag to its parsed key and optional condition, and keeps the tag's tree in step
 * with the records. A usable order takes its key type, length and decimals from the parsed
 * expression; an unusable one keeps the stored tag and shape and can only hand back its existing
 * entries. keyFor applies the condition and encodes the key. update and mend change the tree
 * through insert, which keeps the unique rule, and buildKeys sorts the keys of all records for a
 * full build. update, mend and storedKeys do nothing while no tree is set.
 */
#include "xbase/index/indexorder.h"

#include "xbase/expr/exprerror.h"
#include "xbase/expr/recordsource.h"
#include "xbase/index/keylist.h"

#include "platform/text/lettercase.h"
#include "platform/text/numbertext.h"

namespace xbase {

IndexOrder::IndexOrder(const TagInfo &tag, const RecordSource &fields, IndexFormat format, kv::CodePage codePage,
                       const QString &tableName)
    : mInfo(tag), mFormat(format), mCodePage(codePage)
{
    mKey = Expression::parse(tag.keyExpression, fields, tableName);
    // A blank condition leaves mCondition null.
    if (!tag.condition.trimmed().isEmpty())
        mCondition = Expression::parse(tag.condition, fields, tableName);
    // With no condition the stored text is cleared too, so isOrderOf still matches a tag whose
    // condition held only blanks.
    if (mCondition.isNull())
        mInfo.condition.clear();
    else if (mCondition.type() != ValueType::Logical)
        raiseExpressionError(QStringLiteral("Die Bedingung \"%1\" (Tabelle %2) ist kein logischer Ausdruck")
                                 .arg(tag.condition, tableName),
                             tableName);
    // In CDX a number key is always 8 bytes (the sortable double); in NTX it takes the
    // expression's length.
    mShape = keyShape(mKey, format);
    if (mShape.length < 1)
        raiseExpressionError(QStringLiteral("Der Schlüssel \"%1\" (Tabelle %2) hat die Länge 0")
                                 .arg(tag.keyExpression, tableName),
                             tableName);
    // The name is upper-cased and the key fields are overwritten from the expression, so info()
    // reflects the parsed key, not what the tag claimed.
    mInfo.name = kv::upper(tag.name);
    mInfo.keyLength = mShape.length;
    mInfo.keyDecimals = mShape.decimals;
    mInfo.keyType = mShape.type;
}

IndexOrder::IndexOrder(const TagInfo &stored, IndexFormat format, QString why)
    : mInfo(stored), mFormat(format), mCodePage(kv::CodePage::Cp1252), mUnusable(std::move(why))
{
    mShape = {mInfo.keyType, mInfo.keyLength, mInfo.keyDecimals};
}

bool IndexOrder::sameExpression(const QString &a, const QString &b)
{
    const auto comparable = [](const QString &expression) {
        QString text = kv::upper(expression);
        text.remove(u' ');
        return text;
    };
    return comparable(a) == comparable(b);
}

bool IndexOrder::isOrderOf(const TagInfo &tag) const
{
    return kv::equalsNoCase(tag.name, mInfo.name) && sameExpression(tag.keyExpression, mInfo.keyExpression)
           && sameExpression(tag.condition, mInfo.condition) && tag.keyLength == mInfo.keyLength;
}

bool IndexOrder::adoptStoredLength(int length)
{
    if (length == mShape.length)
        return true;
    // Only a CDX number key stored in 4 bytes is accepted, and it switches to the integer shape
    // 'I'. Any other mismatch, such as an NTX number key of 10 bytes stored as 12, fails.
    if (mFormat != IndexFormat::Cdx || mShape.type != 'N' || length != 4)
        return false;
    mShape = {'I', 4, 0};
    mInfo.keyLength = 4;
    mInfo.keyType = 'I';
    return true;
}

std::optional<QByteArray> IndexOrder::keyFor(const RecordSource &record) const
{
    // A record the condition rejects has no key at all, not a blank one.
    if (!mCondition.isNull() && !mCondition.isTrue(record))
        return std::nullopt;
    return encodeKey(mKey.evaluate(record), mShape, mFormat, mCodePage);
}

QByteArray IndexOrder::seekKey(const Value &value) const
{
    // Text is cut but never padded: "MEI" sought in a 20-byte key stays 3 bytes, a prefix.
    if (mShape.type == 'C' && value.type() == ValueType::Text)
        return kv::encode(value.text(), mCodePage).left(mShape.length);
    // A number is sought in a CDX file as a field holds it, in the 15
    // significant digits a double keeps (an NTX key is that text already).
    if (mFormat == IndexFormat::Cdx && mShape.type == 'N' && value.type() == ValueType::Number)
        return encodeKey(kv::heldValue(value.number()), mShape, mFormat, mCodePage);
    return encodeKey(value, mShape, mFormat, mCodePage);
}

void IndexOrder::insert(const QByteArray &key, quint32 recNo)
{
    // A unique order holds the first record of a key only; a later one with
    // the same key stays out until the order is built again.
    if (mInfo.unique) {
        // lowerBound gives the first entry not below key; if that entry equals key, an earlier
        // record already holds it.
        const TagTree::Cursor at = mTree->lowerBound(key);
        if (at.isValid() && mTree->order().compare(mTree->key(at), key) == 0)
            return;
    }
    mTree->insert(key, recNo);
}

bool IndexOrder::update(quint32 recNo, const RecordSource *oldRecord, const RecordSource &newRecord)
{
    if (!isUsable() || !mTree)
        return false;
    const std::optional<QByteArray> oldKey = oldRecord ? keyFor(*oldRecord) : std::nullopt;
    const std::optional<QByteArray> newKey = keyFor(newRecord);
    // Equal optionals cover both "no key before or after" and "same key": the tree is left alone.
    if (oldKey == newKey)
        return false;
    if (oldKey)
        mTree->remove(*oldKey, recNo);
    if (newKey)
        insert(*newKey, recNo);
    return true;
}

void IndexOrder::mend(quint32 recNo, const RecordSource *oldRecord, const RecordSource *record)
{
    if (!isUsable() || !mTree)
        return;
    const std::optional<QByteArray> oldKey = oldRecord ? keyFor(*oldRecord) : std::nullopt;
    const std::optional<QByteArray> newKey = record ? keyFor(*record) : std::nullopt;
    // Unlike update, the new key is inserted only when find does not already see this record under
    // it. A repeated mend, or a write that had already reached the tree, therefore leaves a single
    // entry.
    if (oldKey && oldKey != newKey)
        mTree->remove(*oldKey, recNo);
    if (newKey && !mTree->find(*newKey, recNo).isValid())
        insert(*newKey, recNo);
}

TagKeys IndexOrder::buildKeys(quint32 count, const std::function<const RecordSource *(quint32)> &recordAt) const
{
    TagKeys tag;
    tag.info = mInfo;
    // An unusable order returns its tree's entries unchanged.
    if (!isUsable())
        return storedKeys();
    const int length = mShape.length;
    QByteArray keys;
    std::vector<quint32> recNos;
    keys.reserve(qsizetype(count) * length);
    recNos.reserve(count);
    // Record numbers start at 1. A null from recordAt or a failed condition skips a record, so
    // recNos need not be contiguous.
    for (quint32 recNo = 1; recNo <= count; ++recNo) {
        const RecordSource *record = recordAt(recNo);
        if (!record)
            continue;
        const std::optional<QByteArray> key = keyFor(*record);
        if (!key)
            continue;
        keys.append(*key);
        recNos.push_back(recNo);
    }
    KeyList sorted(length, mShape.ordering());
    sorted.assign(keys, recNos);
    sorted.exportTo(tag.keys, tag.recNos);
    if (mInfo.unique && tag.count() > 1) {
        // Ties are in record order: the first of each key stays.
        QByteArray kept;
        std::vector<quint32> keptRecNos;
        for (qsizetype i = 0; i < tag.count(); ++i) {
            // Because ties keep record order, comparing each key with the previous one keeps the
            // lowest record number: A(3), A(7), B(5) becomes A(3), B(5).
            if (i > 0 && sorted.compareKeys(tag.key(i), tag.key(i - 1)) == 0)
                continue;
            kept.append(tag.key(i).data(), length);
            keptRecNos.push_back(tag.recNos[size_t(i)]);
        }
        tag.keys = std::move(kept);
        tag.recNos = std::move(keptRecNos);
    }
    return tag;
}

TagKeys IndexOrder::storedKeys() const
{
    TagKeys tag;
    tag.info = mInfo;
    if (!mTree)
        return tag;
    // Entries come out in the tree's order, each key copied at the stored key length.
    for (TagTree::Cursor at = mTree->first(); at.isValid(); mTree->next(at)) {
        tag.keys.append(mTree->key(at).data(), mInfo.keyLength);
        tag.recNos.push_back(mTree->recNo(at));
    }
    return tag;
}

} // namespace xbase
