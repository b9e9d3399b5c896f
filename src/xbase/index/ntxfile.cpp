#include "xbase/index/ntxfile.h"

#include "xbase/index/indexio.h"
#include "xbase/index/pagefile.h"

#include "platform/text/codepage.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace xbase {

namespace {

constexpr int kPage = NtxFile::kPageSize;

// Header fields.
constexpr int kSignatureAt = 0;
constexpr int kCounterAt = 2;
const indexio::CounterField kCounterField{kCounterAt, 2, false};
constexpr int kRootAt = 4;
constexpr int kFreeAt = 8;
constexpr int kItemSizeAt = 12;
constexpr int kKeySizeAt = 14;
constexpr int kKeyDecimalsAt = 16;
constexpr int kMaxItemsAt = 18;
constexpr int kHalfPageAt = 20;
constexpr int kKeyExprAt = 22;
constexpr int kExprSize = 256;
constexpr int kUniqueAt = 278;
constexpr int kDescendingAt = 280;
constexpr int kForExprAt = 282;
constexpr int kCollationAt = 1000;

// Marks the files our writer made: their text keys follow the traditional collation.
constexpr char kCollationMarker[8] = {'K', 'V', 'C', 'O', 'L', 'L', '1', '\0'};

constexpr quint16 kSignature = 6;

using indexio::Damage;
using indexio::le16;
using indexio::le32;
using indexio::putLe16;
using indexio::putLe32;

// Items a page holds for a given item size: the offset table has one slot
// more than there are keys, and the count is kept even.
int itemsPerPage(int itemSize)
{
    int items = (kPage - 4) / (itemSize + 2) - 1;
    if (items % 2)
        --items;
    return items;
}

class TreeReader
{
public:
    TreeReader(const QByteArray &data, int keySize, int itemSize, int maxItems, TagKeys &tag)
        : mData(data), mKeySize(keySize), mItemSize(itemSize), mMaxItems(maxItems), mTag(tag)
    {
    }

    // Goes through the tree in key order with a list of the pages on the way
    // rather than by recursion, so that no depth of a sound tree can exhaust
    // the stack; a page met twice is a cycle or a shared page.
    void walk(quint32 root)
    {
        std::vector<Step> path;
        enter(root, path);
        while (!path.empty()) {
            Step &step = path.back();
            const int count = le16(mData, step.page);
            if (step.item > count) {
                path.pop_back();
                continue;
            }
            const int itemAt = le16(mData, step.page + 2 + 2 * step.item);
            if (itemAt < 2 || itemAt + (step.item < count ? mItemSize : 4) > kPage)
                throw Damage{QStringLiteral("Eintrag außerhalb der Seite %1").arg(step.page)};
            const qint64 item = step.page + itemAt;
            // The item's child comes before its key.
            if (!step.childDone) {
                step.childDone = true;
                if (const quint32 child = le32(mData, item); child != 0) {
                    enter(child, path);
                    continue;
                }
            }
            if (step.item < count) {
                mTag.keys.append(mData.constData() + item + 8, mKeySize);
                mTag.recNos.push_back(le32(mData, item + 4));
            }
            ++step.item;
            step.childDone = false;
        }
    }

private:
    // A page on the way down: the item whose child or key comes next.
    struct Step
    {
        quint32 page;
        int item = 0;
        bool childDone = false;
    };

    void enter(quint32 offset, std::vector<Step> &path)
    {
        if (offset < quint32(kPage) || qint64(offset) + kPage > mData.size())
            throw Damage{QStringLiteral("Seitenverweis %1 außerhalb der Datei").arg(offset)};
        if (mVisited.contains(offset))
            throw Damage{QStringLiteral("Seite %1 mehrfach verwiesen").arg(offset)};
        mVisited.insert(offset);
        if (le16(mData, offset) > mMaxItems)
            throw Damage{QStringLiteral("Seite %1 mit zu vielen Schlüsseln").arg(offset)};
        path.push_back({offset});
    }

    const QByteArray &mData;
    int mKeySize;
    int mItemSize;
    int mMaxItems;
    TagKeys &mTag;
    QSet<quint32> mVisited;
};

} // namespace

NtxFile::Header NtxFile::parseHeader(const char *bytes, const QString &name)
{
    const QByteArray data = QByteArray::fromRawData(bytes, kHeaderSize);
    if ((le16(data, kSignatureAt) & 0xFF) != kSignature)
        throw Damage{QStringLiteral("keine NTX-Kennung")};
    Header header;
    TagInfo &info = header.info;
    info.name = name;
    header.itemSize = le16(data, kItemSizeAt);
    info.keyLength = le16(data, kKeySizeAt);
    info.keyDecimals = le16(data, kKeyDecimalsAt);
    header.maxItems = le16(data, kMaxItemsAt);
    header.halfPage = le16(data, kHalfPageAt);
    if (info.keyLength < 1 || header.itemSize != info.keyLength + 8 || header.maxItems < 2
        || 2 + 2 * (header.maxItems + 1) + (header.maxItems + 1) * header.itemSize > kPage)
        throw Damage{QStringLiteral("unmögliche Schlüssel- oder Seitengröße")};
    info.keyExpression = indexio::zeroTerminated(bytes + kKeyExprAt, kExprSize);
    info.unique = data[kUniqueAt] != 0;
    info.descending = data[kDescendingAt] != 0;
    info.condition = indexio::zeroTerminated(bytes + kForExprAt, kExprSize);
    if (info.keyExpression.isEmpty())
        throw Damage{QStringLiteral("kein Schlüsselausdruck")};
    header.root = le32(data, kRootAt);
    header.counter = le16(data, kCounterAt);
    header.ourCollation = std::equal(kCollationMarker, kCollationMarker + sizeof kCollationMarker,
                                     bytes + kCollationAt);
    return header;
}

IndexContent NtxFile::read(const QString &hostPath, ReadMode mode)
{
    return indexio::readContent(hostPath, [&hostPath, mode](const QByteArray &data, IndexContent &content) {
        if (data.size() < 2 * kPage)
            throw Damage{QStringLiteral("zu kurz")};
        const Header header = parseHeader(data.constData(), QFileInfo(hostPath).completeBaseName());
        TagKeys tag;
        tag.info = header.info;
        content.changeCounter = header.counter;
        if (mode == ReadMode::Keys)
            TreeReader(data, tag.info.keyLength, header.itemSize, header.maxItems, tag).walk(header.root);
        content.tags.push_back(std::move(tag));
    });
}

std::optional<TagInfo> NtxFile::catalogue(PageFile &file, bool *ourCollation, QString *reason)
{
    try {
        if (file.pageSize() != kPage || file.size() < 2 * kPage)
            throw Damage{QStringLiteral("zu kurz")};
        const Header header = parseHeader(file.page(0), QFileInfo(file.hostPath()).completeBaseName());
        if (ourCollation)
            *ourCollation = header.ourCollation;
        return header.info;
    } catch (const Damage &damage) {
        if (reason)
            *reason = QStringLiteral("Die Indexdatei %1 ist beschädigt: %2").arg(file.hostPath(), damage.reason);
        return std::nullopt;
    }
}

bool NtxFile::write(const QString &hostPath, const TagKeys &tag, quint16 changeCounter, QString *error)
{
    QByteArray image;
    QString why;
    if (!buildImage(tag, changeCounter, &image, &why))
        return indexio::writeFailed(hostPath, why, error);
    return indexio::writeFile(hostPath, image, error);
}

bool NtxFile::buildImage(const TagKeys &tag, quint16 changeCounter, QByteArray *result, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const int keySize = tag.info.keyLength;
    const QByteArray keyExpr = kv::encode(tag.info.keyExpression);
    const QByteArray forExpr = kv::encode(tag.info.condition);
    if (keySize < 1 || keySize > kMaxKeyLength)
        return fail(QStringLiteral("Schlüssellänge %1").arg(keySize));
    if (keyExpr.isEmpty() || keyExpr.size() >= kExprSize || forExpr.size() >= kExprSize)
        return fail(QStringLiteral("Ausdruck zu lang oder leer"));
    if (tag.keys.size() != tag.count() * keySize)
        return fail(QStringLiteral("Schlüssel passen nicht zur Länge"));

    const int itemSize = keySize + 8;
    const int maxItems = itemsPerPage(itemSize);
    const int tableSize = 2 + 2 * (maxItems + 1);

    QByteArray image(kPage, '\0');
    struct Item
    {
        qsizetype key; // index into the tag's keys
        quint32 child; // page left of this key; 0 on the lowest level
    };

    // One level: entries with the page left of each, and the page right of the last.
    std::vector<Item> entries(size_t(tag.count()));
    for (qsizetype i = 0; i < tag.count(); ++i)
        entries[size_t(i)] = {i, 0};
    quint32 rightmost = 0;

    auto writePage = [&](const Item *items, int count, quint32 right) {
        const quint32 page = quint32(image.size());
        image.append(kPage, '\0');
        putLe16(image, page, quint16(count));
        for (int slot = 0; slot <= maxItems; ++slot)
            putLe16(image, page + 2 + 2 * slot, quint16(tableSize + slot * itemSize));
        for (int i = 0; i <= count; ++i) {
            const qint64 item = page + tableSize + qint64(i) * itemSize;
            putLe32(image, item, i < count ? items[i].child : right);
            if (i < count) {
                putLe32(image, item + 4, tag.recNos[size_t(items[i].key)]);
                std::copy_n(tag.keys.constData() + items[i].key * keySize, keySize, image.data() + item + 8);
            }
        }
        return page;
    };

    // Build bottom up: split a level into pages, promoting one entry between
    // two neighbouring pages, until a single page is left: the root.
    quint32 root = 0;
    for (;;) {
        const size_t n = entries.size();
        if (n <= size_t(maxItems)) {
            root = writePage(entries.data(), int(n), rightmost);
            break;
        }
        const size_t pages = (n + 1 + size_t(maxItems)) / size_t(maxItems + 1);
        const size_t kept = n - (pages - 1);
        std::vector<Item> upper;
        size_t at = 0;
        for (size_t p = 0; p < pages; ++p) {
            const size_t count = kept / pages + (p < kept % pages ? 1 : 0);
            const bool last = p + 1 == pages;
            const quint32 right = last ? rightmost : entries[at + count].child;
            const quint32 page = writePage(entries.data() + at, int(count), right);
            at += count;
            if (!last)
                upper.push_back({entries[at++].key, page});
            else
                rightmost = page;
        }
        entries = std::move(upper);
    }

    putLe16(image, kSignatureAt, kSignature);
    putLe16(image, kCounterAt, changeCounter);
    putLe32(image, kRootAt, root);
    putLe32(image, kFreeAt, 0);
    putLe16(image, kItemSizeAt, quint16(itemSize));
    putLe16(image, kKeySizeAt, quint16(keySize));
    putLe16(image, kKeyDecimalsAt, quint16(tag.info.keyDecimals));
    putLe16(image, kMaxItemsAt, quint16(maxItems));
    putLe16(image, kHalfPageAt, quint16(maxItems / 2));
    std::copy_n(keyExpr.constData(), keyExpr.size(), image.data() + kKeyExprAt);
    image[kUniqueAt] = tag.info.unique ? 1 : 0;
    image[kDescendingAt] = tag.info.descending ? 1 : 0;
    std::copy_n(forExpr.constData(), forExpr.size(), image.data() + kForExprAt);
    std::copy_n(kCollationMarker, sizeof kCollationMarker, image.data() + kCollationAt);

    *result = std::move(image);
    return true;
}

indexio::CounterField NtxFile::counterField()
{
    return kCounterField;
}

} // namespace xbase
