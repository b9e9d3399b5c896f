#include "xbase/index/cdxfile.h"

#include "xbase/index/indexio.h"

#include "platform/text/codepage.h"

#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <functional>

namespace xbase {

namespace {

constexpr int kPage = CdxFile::kPageSize;
constexpr int kHeaderSize = 2 * kPage; // header page and expression pool
constexpr int kLeafHeader = 24;
constexpr int kInteriorHeader = 12;
constexpr int kTagNameLength = 10;

// Header fields.
constexpr int kRootAt = 0;
constexpr int kCounterAt = 8;
const indexio::CounterField kCounterField{kCounterAt, 4, true};
constexpr int kKeyLengthAt = 12;
constexpr int kOptionsAt = 14;
constexpr int kSignatureAt = 15;
constexpr int kDescendingAt = 502;
constexpr int kForPosAt = 504;
constexpr int kForLengthAt = 506;
constexpr int kKeyPosAt = 508;
constexpr int kKeyLengthExprAt = 510;

// Option bits.
constexpr quint8 kUnique = 0x01;
constexpr quint8 kHasFor = 0x08;
constexpr quint8 kCompact = 0x20;
constexpr quint8 kCompound = 0x40;
constexpr quint8 kDirectory = 0x80;

// Node attributes.
constexpr quint16 kRootNode = 0x01;
constexpr quint16 kLeafNode = 0x02;

using indexio::Damage;
using indexio::le16;
using indexio::le32;
using indexio::putLe16;
using indexio::putLe32;

// Record numbers and page offsets of interior nodes, and the header's counter, are big-endian.
quint32 be32(const QByteArray &d, qint64 at) { return qFromBigEndian<quint32>(d.constData() + at); }
void putBe32(QByteArray &d, qint64 at, quint32 v) { qToBigEndian<quint32>(v, d.data() + at); }

int bitsFor(quint64 value)
{
    int bits = 1;
    while (bits < 64 && (value >> bits) != 0)
        ++bits;
    return bits;
}

char padByte(char keyType)
{
    return keyType == 'C' || keyType == 'L' ? ' ' : '\0';
}

// Walks the B+ tree of one tag and hands every key to the sink in order.
class TreeReader
{
public:
    TreeReader(const QByteArray &data, int keyLength, char pad,
               std::function<void(QByteArrayView, quint32)> sink)
        : mData(data), mKeyLength(keyLength), mPad(pad), mSink(std::move(sink))
    {
    }

    void walk(quint32 offset, int depth)
    {
        if (depth > indexio::kMaxDepth)
            throw Damage{QStringLiteral("zu tief geschachtelte Seiten")};
        if (offset % kPage != 0 || qint64(offset) + kPage > mData.size() || offset < quint32(kPage))
            throw Damage{QStringLiteral("Seitenverweis %1 außerhalb der Datei").arg(offset)};
        if (mVisited.contains(offset))
            throw Damage{QStringLiteral("Seite %1 mehrfach verwiesen").arg(offset)};
        mVisited.insert(offset);

        const quint16 attributes = le16(mData, offset);
        const int count = le16(mData, offset + 2);
        if (attributes & kLeafNode)
            readLeaf(offset, count);
        else
            readInterior(offset, count, depth);
    }

private:
    void readInterior(quint32 offset, int count, int depth)
    {
        const int entrySize = mKeyLength + 8;
        if (count * entrySize > kPage - kInteriorHeader)
            throw Damage{QStringLiteral("Knoten %1 mit zu vielen Schlüsseln").arg(offset)};
        for (int i = 0; i < count; ++i) {
            const qint64 entry = offset + kInteriorHeader + qint64(i) * entrySize;
            walk(be32(mData, entry + mKeyLength + 4), depth + 1);
        }
    }

    void readLeaf(quint32 offset, int count)
    {
        const quint32 recMask = le32(mData, offset + 14);
        const quint8 dupMask = quint8(mData[offset + 18]);
        const quint8 trailMask = quint8(mData[offset + 19]);
        const int recBits = quint8(mData[offset + 20]);
        const int dupBits = quint8(mData[offset + 21]);
        const int entryBytes = quint8(mData[offset + 23]);
        if (entryBytes < 1 || entryBytes > 8 || recBits + dupBits + quint8(mData[offset + 22]) > entryBytes * 8
            || count * entryBytes > kPage - kLeafHeader)
            throw Damage{QStringLiteral("Blatt %1 mit unmöglichen Angaben").arg(offset)};

        qint64 keyEnd = offset + kPage; // key bytes are stored from the end of the page down
        const qint64 entriesEnd = offset + kLeafHeader + qint64(count) * entryBytes;
        for (int i = 0; i < count; ++i) {
            quint64 packed = 0;
            const qint64 at = offset + kLeafHeader + qint64(i) * entryBytes;
            for (int b = entryBytes - 1; b >= 0; --b)
                packed = (packed << 8) | quint8(mData[at + b]);
            const quint32 recNo = quint32(packed) & recMask;
            const int dup = int((packed >> recBits) & dupMask);
            const int trail = int((packed >> (recBits + dupBits)) & trailMask);
            const int stored = mKeyLength - dup - trail;
            if (stored < 0 || dup > mPrevious.size() || keyEnd - stored < entriesEnd)
                throw Damage{QStringLiteral("Blatt %1 mit unmöglichem Schlüssel").arg(offset)};
            keyEnd -= stored;
            QByteArray key = mPrevious.left(dup);
            key.append(mData.constData() + keyEnd, stored);
            key.append(trail, mPad);
            mSink(key, recNo);
            mPrevious = std::move(key);
        }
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
};

TagHeader readTagHeader(const QByteArray &data, quint32 offset)
{
    if (qint64(offset) + kHeaderSize > data.size() || offset % kPage != 0)
        throw Damage{QStringLiteral("Tag-Kopf %1 außerhalb der Datei").arg(offset)};
    TagHeader header;
    header.root = le32(data, offset + kRootAt);
    header.info.keyLength = le16(data, offset + kKeyLengthAt);
    if (header.info.keyLength < 1 || header.info.keyLength > CdxFile::kMaxKeyLength)
        throw Damage{QStringLiteral("unmögliche Schlüssellänge %1").arg(header.info.keyLength)};
    const quint8 options = quint8(data[offset + kOptionsAt]);
    if (!(options & kCompact))
        throw Damage{QStringLiteral("kein kompakter Index")};
    header.info.unique = options & kUnique;
    header.info.descending = le16(data, offset + kDescendingAt) != 0;

    const qint64 pool = offset + kPage;
    auto poolText = [&](int posAt, int lengthAt) {
        const int pos = le16(data, offset + posAt);
        const int length = le16(data, offset + lengthAt);
        if (pos >= kPage || length <= 0)
            return QString();
        return indexio::zeroTerminated(data.constData() + pool + pos, std::min(length, kPage - pos));
    };
    header.info.keyExpression = poolText(kKeyPosAt, kKeyLengthExprAt);
    if (options & kHasFor)
        header.info.condition = poolText(kForPosAt, kForLengthAt);
    return header;
}

// ---- writing ----

struct LeafFormat
{
    int recBits, countBits, entryBytes;
    quint32 recMask;
};

LeafFormat leafFormat(int keyLength, quint32 maxRecNo)
{
    LeafFormat f;
    f.countBits = bitsFor(quint64(keyLength));
    const int needed = bitsFor(maxRecNo) + 2 * f.countBits;
    f.entryBytes = (needed + 7) / 8;
    f.recBits = std::min(f.entryBytes * 8 - 2 * f.countBits, 32);
    f.recMask = f.recBits >= 32 ? 0xFFFFFFFFu : ((1u << f.recBits) - 1);
    return f;
}

// Appends pages to the image and remembers where they went.
class TreeWriter
{
public:
    explicit TreeWriter(QByteArray &image) : mImage(image) {}

    // Writes the tree of the keys and gives the offset of its root.
    quint32 write(const TagKeys &tag)
    {
        const int keyLength = tag.info.keyLength;
        const char pad = padByte(tag.info.keyType);
        quint32 maxRecNo = 1;
        for (quint32 r : tag.recNos)
            maxRecNo = std::max(maxRecNo, r);
        const LeafFormat f = leafFormat(keyLength, maxRecNo);

        // Leaves: (offset, last key, last record) of each, for the level above.
        std::vector<Child> level;
        qsizetype i = 0;
        do {
            const quint32 page = newPage();
            char *node = mImage.data() + page;
            int count = 0;
            int keyEnd = kPage;
            int entriesEnd = kLeafHeader;
            QByteArrayView previous;
            for (; i < tag.count(); ++i) {
                const QByteArrayView key = tag.key(i);
                int trail = 0;
                while (trail < keyLength && key[keyLength - 1 - trail] == pad)
                    ++trail;
                int dup = 0;
                if (count > 0) {
                    while (dup < keyLength - trail && key[dup] == previous[dup])
                        ++dup;
                }
                const int stored = keyLength - dup - trail;
                if (entriesEnd + f.entryBytes > keyEnd - stored)
                    break;
                keyEnd -= stored;
                std::copy_n(key.data() + dup, stored, node + keyEnd);
                const quint64 packed = quint64(tag.recNos[size_t(i)] & f.recMask)
                                       | (quint64(dup) << f.recBits)
                                       | (quint64(trail) << (f.recBits + f.countBits));
                for (int b = 0; b < f.entryBytes; ++b)
                    node[entriesEnd + b] = char((packed >> (8 * b)) & 0xFF);
                entriesEnd += f.entryBytes;
                previous = key;
                ++count;
            }
            QByteArray &d = mImage;
            putLe16(d, page, kLeafNode);
            putLe16(d, page + 2, quint16(count));
            putLe32(d, page + 4, 0xFFFFFFFFu);
            putLe32(d, page + 8, 0xFFFFFFFFu);
            putLe16(d, page + 12, quint16(keyEnd - entriesEnd));
            putLe32(d, page + 14, f.recMask);
            d[page + 18] = char((1 << f.countBits) - 1);
            d[page + 19] = char((1 << f.countBits) - 1);
            d[page + 20] = char(f.recBits);
            d[page + 21] = char(f.countBits);
            d[page + 22] = char(f.countBits);
            d[page + 23] = char(f.entryBytes);
            Child child{page, {}, 0};
            if (count > 0) {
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
            putLe32(mImage, level[n].page + 4, n > 0 ? level[n - 1].page : 0xFFFFFFFFu);
            putLe32(mImage, level[n].page + 8, n + 1 < level.size() ? level[n + 1].page : 0xFFFFFFFFu);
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

IndexContent CdxFile::read(const QString &hostPath, ReadMode mode)
{
    return indexio::readContent(hostPath, [mode](const QByteArray &data, IndexContent &content) {
        if (data.size() < kHeaderSize + kPage)
            throw Damage{QStringLiteral("zu kurz")};
        const TagHeader directory = readTagHeader(data, 0);
        if (!(quint8(data[kOptionsAt]) & kCompound))
            throw Damage{QStringLiteral("kein zusammengesetzter Index")};
        content.changeCounter = be32(data, kCounterAt);

        struct Entry
        {
            QString name;
            quint32 offset;
        };
        std::vector<Entry> entries;
        TreeReader(data, directory.info.keyLength, ' ', [&](QByteArrayView key, quint32 offset) {
            QByteArray name = key.toByteArray();
            while (!name.isEmpty() && (name.endsWith(' ') || name.endsWith('\0')))
                name.chop(1);
            entries.push_back({kv::decode(name), offset});
        }).walk(directory.root, 0);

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
                }).walk(header.root, 0);
            }
            content.tags.push_back(std::move(tag));
        }
    });
}

bool CdxFile::write(const QString &hostPath, const std::vector<TagKeys> &tags, quint32 changeCounter,
                    QString *error)
{
    auto fail = [&](const QString &why) { return indexio::writeFailed(hostPath, why, error); };

    QByteArray image(kHeaderSize, '\0');
    TreeWriter trees(image);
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

        const quint32 header = quint32(image.size());
        image.append(kHeaderSize, '\0');
        const quint32 root = trees.write(tag);
        quint8 options = kCompact | kCompound;
        if (tag.info.unique)
            options |= kUnique;
        if (!forExpr.isEmpty())
            options |= kHasFor;
        writeHeader(image, header, root, tag.info, options, keyExpr, forExpr);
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
    writeHeader(image, 0, directoryRoot, directory.info, kCompact | kCompound | kDirectory, {}, {});
    putBe32(image, kCounterAt, changeCounter);

    return indexio::writeFile(hostPath, image, error);
}

std::optional<quint32> CdxFile::changeCounter(const QString &hostPath)
{
    return indexio::readCounter(hostPath, kCounterField);
}

bool CdxFile::setChangeCounter(const QString &hostPath, quint32 counter)
{
    return indexio::writeCounter(hostPath, kCounterField, counter);
}

} // namespace xbase
