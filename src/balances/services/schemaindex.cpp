#include "balances/services/schemaindex.h"

#include "platform/text/codepage.h"
#include "platform/text/collation.h"
#include "platform/text/lettercase.h"

#include <QByteArrayView>
#include <QHash>
#include <QVarLengthArray>

#include <algorithm>

namespace balances {

namespace {

// The width of CODE_NR in the element table's key.
constexpr qsizetype kCodeWidth = 10;

using KeyBytes = QVarLengthArray<char, 80>;

// Upper case as the keys hold it, in the key's Windows-1252 bytes; key
// numbers are mostly ASCII, which needs no table.
void appendKeyBytes(KeyBytes &out, QStringView text)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x80)
            out.append(char(c >= u'a' && c <= u'z' ? c - 32 : c));
        else
            out.append(kv::encodeChar(kv::upperChar(ch)));
    }
}

const kv::Collation &gCollation = kv::Collation::traditional();

int weight(char byte)
{
    return gCollation.weight(static_cast<unsigned char>(byte));
}

// Keys are padded with blanks in the index: a shorter key compares so.
char byteAt(QByteArrayView key, qsizetype i)
{
    return i < key.size() ? key[i] : ' ';
}

bool sortsBefore(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char x = byteAt(a, i);
        const char y = byteAt(b, i);
        if (x != y)
            return weight(x) < weight(y);
    }
    return false;
}

// The key sorts before every key that begins with the sought text.
bool sortsBeforePrefix(QByteArrayView key, QByteArrayView sought)
{
    for (qsizetype i = 0; i < sought.size(); ++i) {
        const char x = byteAt(key, i);
        if (x != sought[i])
            return weight(x) < weight(sought[i]);
    }
    return false;
}

bool beginsWith(QByteArrayView key, QByteArrayView sought)
{
    for (qsizetype i = 0; i < sought.size(); ++i) {
        if (byteAt(key, i) != sought[i])
            return false;
    }
    return true;
}

} // namespace

SchemaIndex::SchemaIndex(const QList<SchemaElement> &elements)
{
    for (int i = 0; i < elements.size() && mSumNode < 0; ++i) {
        if (kv::upper(elements[i].parentName) == u"ROOT")
            mSumNode = i;
    }
    // Only the sum node and groups can be parents; areas are leaves.
    QHash<QString, int> parents;
    if (mSumNode >= 0)
        parents.insert(kv::upper(elements[mSumNode].name), mSumNode);
    for (int i = 0; i < elements.size(); ++i) {
        const QString name = kv::upper(elements[i].name);
        if (elements[i].kind == 0 && !parents.contains(name))
            parents.insert(name, i);
    }
    mParentOf.reserve(size_t(elements.size()));
    for (const SchemaElement &element : elements)
        mParentOf.push_back(parents.value(kv::upper(element.parentName), -1));

    for (int i = 0; i < elements.size(); ++i) {
        const SchemaElement &element = elements[i];
        if (element.kind != 1 || element.code.isEmpty())
            continue;
        KeyBytes key;
        appendKeyBytes(key, element.code);
        while (key.size() < kCodeWidth)
            key.append(' ');
        appendKeyBytes(key, element.parentName);
        mAreas.push_back({QByteArray(key.constData(), key.size()), i});
    }
    // Equal keys keep the order in which the elements were added.
    std::stable_sort(mAreas.begin(), mAreas.end(),
                     [](const AreaKey &a, const AreaKey &b) { return sortsBefore(a.key, b.key); });
}

int SchemaIndex::areaFor(QStringView code) const
{
    if (code.isEmpty())
        return -1;
    KeyBytes sought;
    appendKeyBytes(sought, code);
    const QByteArrayView view(sought.constData(), sought.size());
    const auto found = std::partition_point(mAreas.begin(), mAreas.end(),
                                            [&](const AreaKey &area) { return sortsBeforePrefix(area.key, view); });
    return found != mAreas.end() && beginsWith(found->key, view) ? found->element : -1;
}

} // namespace balances
