#include "xbase/index/cdxfile.h"

#include "xbase/index/cdxleaf.h"
#include "xbase/index/cdxtree.h"
#include "xbase/index/indexio.h"
#include "xbase/index/pagefile.h"

#include "platform/text/codepage.h"

#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <functional>

namespace xbase {

namespace {

using cdx::kHeaderSize;
using cdx::kInteriorHeader;
using cdx::kLeafNode;
using cdx::kPage;
using cdx::kRootNode;
constexpr int kTagNameLength = 10;

// Header fields.
constexpr int kRootAt = 0;
constexpr int kCounterAt = 8;
const indexio::CounterField kCounterField{kCounterAt, 4, true};
constexpr int kKeyLengthAt = 12;
constexpr int kOptionsAt = 14;
constexpr int kSignatureAt = 15;
constexpr int kMarkerAt = 470;
constexpr int kDescendingAt = 502;
constexpr int kForPosAt = 504;
constexpr int kForLengthAt = 506;
constexpr int kKeyPosAt = 508;
constexpr int kKeyLengthExprAt = 510;

// Reserved header bytes that say the text keys are in our collation.
constexpr char kMarker[8] = {'K', 'V', 'C', 'O', 'L', 'L', '1', '\0'};

// Option bits.
constexpr quint8 kUnique = 0x01;
constexpr quint8 kHasFor = 0x08;
constexpr quint8 kCompact = 0x20;
constexpr quint8 kCompound = 0x40;
constexpr quint8 kDirectory = 0x80;

using indexio::Damage;
using indexio::le16;
using indexio::le32;
using indexio::putLe16;
using indexio::putLe32;

quint16 le16At(const char *p) { return qFromLittleEndian<quint16>(p); }
quint32 le32At(const char *p) { return qFromLittleEndian<quint32>(p); }

// Record numbers and page offsets of interior nodes, and the header's counter, are big-endian.
quint32 be32(const QByteArray &d, qint64 at) { return qFromBigEndian<quint32>(d.constData() + at); }
void putBe32(QByteArray &d, qint64 at, quint32 v) { qToBigEndian<quint32>(v, d.data() + at); }

// Walks the B+ tree of one tag and hands every key to the sink in order.
class TreeReader
{
public:
    TreeReader(const QByteArray &data, int keyLength, char pad,
               std::function<void(QByteArrayView, quint32)> sink)
        : mData(data), mKeyLength(keyLength), mPad(pad), mSink(std::move(sink))
    {
    }

    // Goes down the tree from its root with a list of the nodes on the way
    // rather than by recursion: a sound tree may be as deep as it has pages
    // (with the longest keys an interior page holds two entries, and a split
    // leaves a node of one), and a page met twice is a cycle or a shared page.
    void walk(quint32 root)
    {
        std::vector<std::pair<quint32, int>> path; // interior nodes and the entry to follow next
        enter(root, path);
        while (!path.empty()) {
            auto &[offset, next] = path.back();
            if (next == le16(mData, offset + 2)) {
                path.pop_back();
                continue;
            }
            const qint64 entry = offset + kInteriorHeader + qint64(next++) * (mKeyLength + 8);
            enter(be32(mData, entry + mKeyLength + 4), path);
        }
    }

private:
    // Reads a leaf, or puts an interior node on the path.
    void enter(quint32 offset, std::vector<std::pair<quint32, int>> &path)
    {
        if (offset % kPage != 0 || qint64(offset) + kPage > mData.size() || offset < quint32(kPage))
            throw Damage{QStringLiteral("Seitenverweis %1 außerhalb der Datei").arg(offset)};
        if (mVisited.contains(offset))
            throw Damage{QStringLiteral("Seite %1 mehrfach verwiesen").arg(offset)};
        mVisited.insert(offset);

        const quint16 attributes = le16(mData, offset);
        const int count = le16(mData, offset + 2);
        if (attributes & kLeafNode) {
            readLeaf(offset);
            return;
        }
        if (count * (mKeyLength + 8) > kPage - kInteriorHeader)
            throw Damage{QStringLiteral("Knoten %1 mit zu vielen Schlüsseln").arg(offset)};
        path.emplace_back(offset, 0);
    }

    void readLeaf(quint32 offset)
    {
        QByteArray keys;
        std::vector<quint32> recNos;
        cdx::decodeLeaf(mData.constData() + offset, offset, mKeyLength, mPad, mPrevious, keys, recNos);
        for (size_t i = 0; i < recNos.size(); ++i)
            mSink(QByteArrayView(keys.constData() + qsizetype(i) * mKeyLength, mKeyLength), recNos[i]);
    }

    const QByteArray &mData;
    int mKeyLength;
    char mPad;
    std::function<void(QByteArrayView, quint32)> mSink;
    QSet<quint32> mVisited;
    QByteArray mPrevious;
};

struct TagHeader
{
    TagInfo info;
    quint32 root = 0;
    quint8 options = 0;
    bool marker = false;
};

// The tag header page and the expression pool page after it.
TagHeader readTagHeader(const char *head, const char *pool)
{
    TagHeader header;
    header.root = le32At(head + kRootAt);
    header.info.keyLength = le16At(head + kKeyLengthAt);
    if (header.info.keyLength < 1 || header.info.keyLength > CdxFile::kMaxKeyLength)
        throw Damage{QStringLiteral("unmögliche Schlüssellänge %1").arg(header.info.keyLength)};
    header.options = quint8(head[kOptionsAt]);
    if (!(header.options & kCompact))
        throw Damage{QStringLiteral("kein kompakter Index")};
    header.info.unique = header.options & kUnique;
    header.info.descending = le16At(head + kDescendingAt) != 0;
    header.marker = std::memcmp(head + kMarkerAt, kMarker, sizeof kMarker) == 0;

    auto poolText = [&](int posAt, int lengthAt) {
        const int pos = le16At(head + posAt);
        const int length = le16At(head + lengthAt);
        if (pos >= kPage || length <= 0)
            return QString();
        return indexio::zeroTerminated(pool + pos, std::min(length, kPage - pos));
    };
    header.info.keyExpression = poolText(kKeyPosAt, kKeyLengthExprAt);
    if (header.options & kHasFor)
        header.info.condition = poolText(kForPosAt, kForLengthAt);
    return header;
}

TagHeader readTagHeader(const QByteArray &data, quint32 offset)
{
    if (qint64(offset) + kHeaderSize > data.size() || offset % kPage != 0)
        throw Damage{QStringLiteral("Tag-Kopf %1 außerhalb der Datei").arg(offset)};
    return readTagHeader(data.constData() + offset, data.constData() + offset + kPage);
}

// A tag name as the directory keeps it: blank padded.
QString directoryName(QByteArrayView key)
{
    QByteArray name = key.toByteArray();
    while (!name.isEmpty() && (name.endsWith(' ') || name.endsWith('\0')))
        name.chop(1);
    return kv::decode(name);
}

// ---- writing ----

// Appends pages to the image and remembers where they went.
class TreeWriter
{
public:
    explicit TreeWriter(QByteArray &image) : mImage(image) {}

    // Writes the tree of the keys and gives the offset of its root.
    quint32 write(const TagKeys &tag)
    {
        const int keyLength = tag.info.keyLength;
        const char pad = cdx::padByte(tag.info.keyType);
        quint32 maxRecNo = 1;
        for (quint32 r : tag.recNos)
            maxRecNo = std::max(maxRecNo, r);
        const cdx::LeafFormat f = cdx::leafFormat(keyLength, maxRecNo);

        // Leaves: (offset, last key, last record) of each, for the level above.
        std::vector<Child> level;
        qsizetype i = 0;
        do {
            const quint32 page = newPage();
            cdx::LeafEncoder leaf(mImage.data() + page, keyLength, pad, f);
            for (; i < tag.count(); ++i) {
                if (!leaf.add(tag.key(i), tag.recNos[size_t(i)]))
                    break;
            }
            leaf.finish(kLeafNode, cdx::kNoPage, cdx::kNoPage);
            Child child{page, {}, 0};
            if (leaf.count() > 0) {
                child.lastKey = tag.key(i - 1).toByteArray();
                child.lastRecNo = tag.recNos[size_t(i - 1)];
            }
            level.push_back(child);
        } while (i < tag.count());
        link(level);

        // Interior levels until one node is left.
        const int perNode = (kPage - kInteriorHeader) / (keyLength + 8);
        while (level.size() > 1) {
            std::vector<Child> upper;
            for (size_t start = 0; start < level.size(); start += size_t(perNode)) {
                const size_t end = std::min(level.size(), start + size_t(perNode));
                const quint32 page = newPage();
                QByteArray &d = mImage;
                putLe16(d, page, 0);
                putLe16(d, page + 2, quint16(end - start));
                for (size_t c = start; c < end; ++c) {
                    const qint64 entry = page + kInteriorHeader + qint64(c - start) * (keyLength + 8);
                    QByteArray key = level[c].lastKey;
                    key.resize(keyLength, pad);
                    std::copy_n(key.constData(), keyLength, d.data() + entry);
                    putBe32(d, entry + keyLength, level[c].lastRecNo);
                    putBe32(d, entry + keyLength + 4, level[c].page);
                }
                upper.push_back({page, level[end - 1].lastKey, level[end - 1].lastRecNo});
            }
            link(upper);
            level = std::move(upper);
        }
        const quint32 root = level.front().page;
        putLe16(mImage, root, quint16(le16(mImage, root) | kRootNode));
        return root;
    }

private:
    struct Child
    {
        quint32 page;
        QByteArray lastKey;
        quint32 lastRecNo;
    };

    quint32 newPage()
    {
        const quint32 page = quint32(mImage.size());
        mImage.append(kPage, '\0');
        return page;
    }

    // Left and right neighbours of the nodes of one level.
    void link(const std::vector<Child> &level)
    {
        for (size_t n = 0; n < level.size(); ++n) {
            putLe32(mImage, level[n].page + 4, n > 0 ? level[n - 1].page : cdx::kNoPage);
            putLe32(mImage, level[n].page + 8, n + 1 < level.size() ? level[n + 1].page : cdx::kNoPage);
        }
    }

    QByteArray &mImage;
};

void writeHeader(QByteArray &image, quint32 offset, quint32 root, const TagInfo &info, quint8 options,
                 const QByteArray &keyExpr, const QByteArray &forExpr)
{
    putLe32(image, offset + kRootAt, root);
    putLe32(image, offset + 4, 0);
    putLe16(image, offset + kKeyLengthAt, quint16(info.keyLength));
    image[offset + kOptionsAt] = char(options);
    image[offset + kSignatureAt] = 1;
    std::copy_n(kMarker, sizeof kMarker, image.data() + offset + kMarkerAt);
    putLe16(image, offset + kDescendingAt, info.descending ? 1 : 0);
    // Expression pool: the key expression, then the FOR expression, each ending in a zero byte.
    const int forPos = int(keyExpr.size()) + 1;
    putLe16(image, offset + kKeyPosAt, 0);
    putLe16(image, offset + kKeyLengthExprAt, quint16(keyExpr.size() + 1));
    putLe16(image, offset + kForPosAt, quint16(forPos));
    putLe16(image, offset + kForLengthAt, quint16(forExpr.size() + 1));
    std::copy_n(keyExpr.constData(), keyExpr.size(), image.data() + offset + kPage);
    std::copy_n(forExpr.constData(), forExpr.size(), image.data() + offset + kPage + forPos);
}

} // namespace

indexio::CounterField CdxFile::counterField()
{
    return kCounterField;
}

IndexContent CdxFile::read(const QString &hostPath, ReadMode mode)
{
    return indexio::readContent(hostPath, [mode](const QByteArray &data, IndexContent &content) {
        if (data.size() < kHeaderSize + kPage)
            throw Damage{QStringLiteral("zu kurz")};
        const TagHeader directory = readTagHeader(data, 0);
        if (!(directory.options & kCompound))
            throw Damage{QStringLiteral("kein zusammengesetzter Index")};
        content.changeCounter = be32(data, kCounterAt);

        struct Entry
        {
            QString name;
            quint32 offset;
        };
        std::vector<Entry> entries;
        TreeReader(data, directory.info.keyLength, ' ', [&](QByteArrayView key, quint32 offset) {
            entries.push_back({directoryName(key), offset});
        }).walk(directory.root);

        // Creation order is the order of the tag headers in the file.
        std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
            return a.offset < b.offset;
        });
        QSet<quint32> seen;
        for (const Entry &entry : entries) {
            if (seen.contains(entry.offset))
                throw Damage{QStringLiteral("zwei Tags mit demselben Kopf")};
            seen.insert(entry.offset);
            TagHeader header = readTagHeader(data, entry.offset);
            TagKeys tag;
            tag.info = header.info;
            tag.info.name = entry.name;
            if (mode == ReadMode::Keys) {
                TreeReader(data, tag.info.keyLength, ' ', [&](QByteArrayView key, quint32 recNo) {
                    tag.keys.append(key);
                    tag.recNos.push_back(recNo);
                }).walk(header.root);
            }
            content.tags.push_back(std::move(tag));
        }
    });
}

std::vector<CdxFile::CdxTag> CdxFile::catalogue(PageFile &file)
{
    const auto headerAt = [&](quint32 offset) {
        if (offset < quint32(kHeaderSize) && offset != 0)
            throw Damage{QStringLiteral("Tag-Kopf %1 außerhalb der Datei").arg(offset)};
        // Both pages are copied: the second read may drop the first from the cache.
        const QByteArray head(file.page(offset), kPage);
        const QByteArray pool(file.page(offset + kPage), kPage);
        return readTagHeader(head.constData(), pool.constData());
    };
    const TagHeader directory = headerAt(0);
    if (!(directory.options & kCompound))
        throw Damage{QStringLiteral("kein zusammengesetzter Index")};

    std::vector<CdxTag> tags;
    CdxTree names(file, 0, directory.info, KeyOrder(KeyOrder::Kind::Bytes));
    for (TagTree::Cursor c = names.first(); c.isValid(); names.next(c)) {
        CdxTag tag;
        tag.info.name = directoryName(names.key(c));
        tag.headerOffset = names.recNo(c);
        tags.push_back(std::move(tag));
    }
    std::sort(tags.begin(), tags.end(), [](const CdxTag &a, const CdxTag &b) {
        return a.headerOffset < b.headerOffset;
    });
    for (size_t t = 0; t < tags.size(); ++t) {
        if (t > 0 && tags[t].headerOffset == tags[t - 1].headerOffset)
            throw Damage{QStringLiteral("zwei Tags mit demselben Kopf")};
        if (tags[t].headerOffset == 0)
            throw Damage{QStringLiteral("Tag-Kopf 0 außerhalb der Datei")};
        const TagHeader header = headerAt(tags[t].headerOffset);
        const QString name = tags[t].info.name;
        tags[t].info = header.info;
        tags[t].info.name = name;
        tags[t].ourCollation = header.marker;
    }
    return tags;
}

bool CdxFile::buildImage(const std::vector<TagKeys> &tags, quint32 changeCounter, QByteArray *image,
                         QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };

    QByteArray out(kHeaderSize, '\0');
    TreeWriter trees(out);
    TagKeys directory;
    directory.info.keyLength = kTagNameLength;
    struct Named
    {
        QByteArray name;
        quint32 offset;
    };
    std::vector<Named> names;

    for (const TagKeys &tag : tags) {
        const QByteArray keyExpr = kv::encode(tag.info.keyExpression);
        const QByteArray forExpr = kv::encode(tag.info.condition);
        QByteArray name = kv::encode(tag.info.name);
        if (name.isEmpty() || name.size() > kTagNameLength)
            return fail(QStringLiteral("ungültiger Tag-Name \"%1\"").arg(tag.info.name));
        if (tag.info.keyLength < 1 || tag.info.keyLength > kMaxKeyLength)
            return fail(QStringLiteral("Schlüssellänge %1 des Tags %2").arg(tag.info.keyLength).arg(tag.info.name));
        if (keyExpr.size() + forExpr.size() + 2 > kPage)
            return fail(QStringLiteral("Ausdrücke des Tags %1 zu lang").arg(tag.info.name));
        if (tag.keys.size() != tag.count() * tag.info.keyLength)
            return fail(QStringLiteral("Schlüssel des Tags %1 passen nicht zur Länge").arg(tag.info.name));

        const quint32 header = quint32(out.size());
        out.append(kHeaderSize, '\0');
        const quint32 root = trees.write(tag);
        quint8 options = kCompact | kCompound;
        if (tag.info.unique)
            options |= kUnique;
        if (!forExpr.isEmpty())
            options |= kHasFor;
        writeHeader(out, header, root, tag.info, options, keyExpr, forExpr);
        name.resize(kTagNameLength, ' ');
        names.push_back({name, header});
    }

    // The directory: tag names in byte order, pointing at their headers.
    std::sort(names.begin(), names.end(), [](const Named &a, const Named &b) { return a.name < b.name; });
    for (size_t n = 1; n < names.size(); ++n) {
        if (names[n].name == names[n - 1].name)
            return fail(QStringLiteral("Tag-Name %1 doppelt").arg(QString::fromLatin1(names[n].name).trimmed()));
    }
    for (const Named &named : names) {
        directory.keys.append(named.name);
        directory.recNos.push_back(named.offset);
    }
    const quint32 directoryRoot = trees.write(directory);
    writeHeader(out, 0, directoryRoot, directory.info, kCompact | kCompound | kDirectory, {}, {});
    putBe32(out, kCounterAt, changeCounter);
    *image = std::move(out);
    return true;
}

bool CdxFile::write(const QString &hostPath, const std::vector<TagKeys> &tags, quint32 changeCounter,
                    QString *error)
{
    QByteArray image;
    QString why;
    if (!buildImage(tags, changeCounter, &image, &why))
        return indexio::writeFailed(hostPath, why, error);
    return indexio::writeFile(hostPath, image, error);
}

} // namespace xbase
