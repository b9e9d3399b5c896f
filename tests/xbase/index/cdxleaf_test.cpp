// The leaves of compound index files other programs wrote, decoded and
// encoded again with the page's own packing, give the page back byte for
// byte: shared bytes counted as the format counts them, pad bytes stored
// where the writer stored them.

#include "indexfixtures.h"

#include "xbase/index/cdxleaf.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace indexfixtures;
namespace cdx = xbase::cdx;

namespace {

struct ForeignFile
{
    const char *path;
    char pad; // the tags' pad byte: blanks for text keys, zeros for integer keys
};

void PrintTo(const ForeignFile &file, std::ostream *out)
{
    *out << file.path;
}

class ForeignLeaves : public ::testing::TestWithParam<ForeignFile>
{
protected:
    quint16 le16(quint32 at) const { return qFromLittleEndian<quint16>(mData.constData() + at); }
    quint32 le32(quint32 at) const { return qFromLittleEndian<quint32>(mData.constData() + at); }

    // Calls leaf for every leaf of the tree at root, left to right.
    void forEachLeaf(quint32 root, int keyLength, const std::function<void(quint32)> &leaf) const
    {
        if (le16(root) & cdx::kLeafNode) {
            leaf(root);
            return;
        }
        for (int i = 0; i < le16(root + 2); ++i) {
            const quint32 entry = root + cdx::kInteriorHeader + quint32(i * (keyLength + 8));
            forEachLeaf(qFromBigEndian<quint32>(mData.constData() + entry + keyLength + 4), keyLength, leaf);
        }
    }

    // The leaf decoded and encoded again against the page as it is; the
    // previous key carries the shared bytes over from leaf to leaf.
    void expectRoundTrip(quint32 offset, int keyLength, char pad, QByteArray &previous)
    {
        SCOPED_TRACE("leaf at " + std::to_string(offset));
        const char *page = mData.constData() + offset;
        QByteArray keys;
        std::vector<quint32> recNos;
        bool padStored = false;
        cdx::decodeLeaf(page, offset, keyLength, pad, previous, keys, recNos, &padStored);
        const auto *u = reinterpret_cast<const uchar *>(page);
        cdx::LeafFormat format{u[20], u[21], u[23], qFromLittleEndian<quint32>(u + 14), padStored};
        char again[cdx::kPage];
        cdx::LeafEncoder encoder(again, keyLength, pad, format);
        for (size_t i = 0; i < recNos.size(); ++i)
            ASSERT_TRUE(encoder.add(QByteArrayView(keys.constData() + qsizetype(i) * keyLength, keyLength), recNos[i]));
        encoder.finish(le16(offset), le32(offset + 4), le32(offset + 8));
        // The free space between entries and keys holds whatever was there before.
        const int entriesEnd = cdx::kLeafHeader + int(recNos.size()) * format.entryBytes;
        const int keysStart = entriesEnd + le16(offset + 12);
        EXPECT_EQ(QByteArray(again, entriesEnd).toHex(), QByteArray(page, entriesEnd).toHex()) << "entries";
        EXPECT_EQ(QByteArray(again + keysStart, cdx::kPage - keysStart), QByteArray(page + keysStart, cdx::kPage - keysStart))
            << "keys";
        ++mLeaves;
    }

    QByteArray mData;
    int mLeaves = 0;
};

TEST_P(ForeignLeaves, EncodeToTheirOwnBytes)
{
    QFile file(dataFile(QString::fromLatin1(GetParam().path)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    mData = file.readAll();
    // The tag directory is a tree of its own, keyed by the tag names.
    const quint32 directory = le32(0);
    const int nameLength = le16(12);
    std::vector<quint32> tagHeaders;
    QByteArray previous;
    forEachLeaf(directory, nameLength, [&](quint32 offset) {
        QByteArray names;
        std::vector<quint32> headers;
        QByteArray before = previous;
        cdx::decodeLeaf(mData.constData() + offset, offset, nameLength, ' ', before, names, headers);
        tagHeaders.insert(tagHeaders.end(), headers.begin(), headers.end());
        expectRoundTrip(offset, nameLength, ' ', previous);
    });
    ASSERT_FALSE(tagHeaders.empty());
    for (const quint32 header : tagHeaders) {
        SCOPED_TRACE("tag at " + std::to_string(header));
        const int keyLength = le16(header + 12);
        QByteArray last;
        forEachLeaf(le32(header), keyLength,
                    [&](quint32 offset) { expectRoundTrip(offset, keyLength, GetParam().pad, last); });
    }
    EXPECT_GT(mLeaves, int(tagHeaders.size()));
}

INSTANTIATE_TEST_SUITE_P(TestData, ForeignLeaves,
                         ::testing::Values(ForeignFile{"dbd-xbase/rooms.cdx", ' '},
                                           ForeignFile{"ruby-dbf/foxprodb/contacts.CDX", '\0'},
                                           ForeignFile{"ruby-dbf/foxprodb/calls.CDX", '\0'},
                                           ForeignFile{"ruby-dbf/foxprodb/FOXPRO-DB-TEST.DCX", ' '}),
                         [](const ::testing::TestParamInfo<ForeignFile> &info) {
                             QString name = QString::fromLatin1(info.param.path).section(u'/', -1);
                             name.replace(u'.', u'_').replace(u'-', u'_');
                             return name.toStdString();
                         });

} // namespace
