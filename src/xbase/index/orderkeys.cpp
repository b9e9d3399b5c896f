#include "xbase/index/orderkeys.h"

#include "xbase/expr/exprerror.h"
#include "xbase/expr/recordsource.h"

#include "platform/text/lettercase.h"

namespace xbase {

OrderKeys::OrderKeys(const TagInfo &tag, const RecordSource &fields, IndexFormat format, kv::CodePage codePage,
                     const QString &tableName)
    : mInfo(tag), mFormat(format), mCodePage(codePage)
{
    mKey = Expression::parse(tag.keyExpression, fields, tableName);
    if (!tag.condition.trimmed().isEmpty())
        mCondition = Expression::parse(tag.condition, fields, tableName);
    if (mCondition.isNull())
        mInfo.condition.clear();
    else if (mCondition.type() != ValueType::Logical)
        raiseExpressionError(QStringLiteral("Die Bedingung \"%1\" (Tabelle %2) ist kein logischer Ausdruck")
                                 .arg(tag.condition, tableName),
                             tableName);
    mShape = keyShape(mKey, format);
    if (mShape.length < 1)
        raiseExpressionError(QStringLiteral("Der Schlüssel \"%1\" (Tabelle %2) hat die Länge 0")
                                 .arg(tag.keyExpression, tableName),
                             tableName);
    mInfo.name = kv::upper(tag.name);
    mInfo.keyLength = mShape.length;
    mInfo.keyDecimals = mShape.decimals;
    mInfo.keyType = mShape.type;
    mKeys = KeyList(mShape.length, mShape.ordering());
}

OrderKeys::OrderKeys(TagKeys stored, IndexFormat format, QString why)
    : mInfo(stored.info)
    , mFormat(format)
    , mCodePage(kv::CodePage::Cp1252)
    , mUnusable(std::move(why))
    , mStored(std::move(stored))
{
    mShape = {mInfo.keyType, mInfo.keyLength, mInfo.keyDecimals};
    mKeys = KeyList(mShape.length, mShape.ordering());
}

std::optional<QByteArray> OrderKeys::keyFor(const RecordSource &record) const
{
    if (!mCondition.isNull() && !mCondition.isTrue(record))
        return std::nullopt;
    return encodeKey(mKey.evaluate(record), mShape, mFormat, mCodePage);
}

QByteArray OrderKeys::seekKey(const Value &value) const
{
    if (mShape.type == 'C' && value.type() == ValueType::Text)
        return kv::encode(value.text(), mCodePage).left(mShape.length);
    return encodeKey(value, mShape, mFormat, mCodePage);
}

void OrderKeys::rebuild(quint32 count, const std::function<const RecordSource &(quint32)> &recordAt)
{
    if (!isUsable())
        return;
    const int length = mShape.length;
    mKeyByRecord = QByteArray(qsizetype(count) * length, ' ');
    mInOrder.assign(count, false);
    QByteArray keys;
    std::vector<quint32> recNos;
    keys.reserve(qsizetype(count) * length);
    recNos.reserve(count);
    for (quint32 recNo = 1; recNo <= count; ++recNo) {
        const std::optional<QByteArray> key = keyFor(recordAt(recNo));
        if (!key)
            continue;
        std::copy_n(key->constData(), length, mKeyByRecord.data() + qsizetype(recNo - 1) * length);
        mInOrder[recNo - 1] = true;
        keys.append(*key);
        recNos.push_back(recNo);
    }
    mKeys.assign(keys, recNos);
}

bool OrderKeys::update(quint32 recNo, const RecordSource &record)
{
    return isUsable() && store(recNo, keyFor(record));
}

bool OrderKeys::store(quint32 recNo, const std::optional<QByteArray> &key)
{
    if (recNo == 0)
        return false;
    const int length = mShape.length;
    if (recNo > mInOrder.size()) {
        mInOrder.resize(recNo, false);
        mKeyByRecord.resize(qsizetype(recNo) * length, ' ');
    }
    char *slot = mKeyByRecord.data() + qsizetype(recNo - 1) * length;
    const bool wasIn = mInOrder[recNo - 1];
    if (wasIn) {
        if (key && QByteArrayView(slot, length) == *key)
            return false;
        mKeys.remove(QByteArrayView(slot, length), recNo);
        mInOrder[recNo - 1] = false;
    }
    if (key) {
        std::copy_n(key->constData(), length, slot);
        mKeys.insert(*key, recNo);
        mInOrder[recNo - 1] = true;
    }
    return wasIn || key;
}

std::optional<QByteArrayView> OrderKeys::keyOf(quint32 recNo) const
{
    if (recNo == 0 || recNo > mInOrder.size() || !mInOrder[recNo - 1])
        return std::nullopt;
    return QByteArrayView(mKeyByRecord.constData() + qsizetype(recNo - 1) * mShape.length, mShape.length);
}

KeyList::Position OrderKeys::positionOf(quint32 recNo) const
{
    const std::optional<QByteArrayView> key = keyOf(recNo);
    return key ? mKeys.find(*key, recNo) : KeyList::Position{};
}

TagKeys OrderKeys::toTagKeys() const
{
    if (!isUsable())
        return mStored;
    TagKeys tag;
    tag.info = mInfo;
    mKeys.exportTo(tag.keys, tag.recNos);
    return tag;
}

} // namespace xbase
