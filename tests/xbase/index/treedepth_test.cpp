// How deep a page tree may be before it counts as damaged: as deep as its
// file has pages, since the fan-out of the longest keys bounds nothing.

#include "indexfixtures.h"

#include "xbase/index/cdxfile.h"
#include "xbase/index/cdxleaf.h"
#include "xbase/index/cdxtree.h"
#include "xbase/index/indexio.h"
#include "xbase/index/ntxfile.h"
#include "xbase/index/pagefile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>

using namespace indexfixtures;
using namespace xbase;

namespace {

// The tree of the only tag of a CDX file, on its pages.
class CdxTreeOnFile
{
public:
    explicit CdxTreeOnFile(const QString &path)
        : mFile(path, CdxFile::kPageSize, CdxFile::kHeaderSize, CdxFile::counterField())
    {
        QString reason;
        EXPECT_TRUE(mFile.open(true, &reason)) << reason.toStdString();
        const CdxFile::CdxTag tag = CdxFile::catalogue(mFile).front();
        mTree = std::make_unique<CdxTree>(mFile, tag.headerOffset, tag.info, KeyOrder(KeyOrder::Kind::Bytes));
    }

    CdxTree &tree() { return *mTree; }
    PageFile &file() { return mFile; }

private:
    PageFile mFile;
    std::unique_ptr<CdxTree> mTree;
};

size_t depth(TagTree &tree)
{
    return tree.first().path.size();
}

// With the longest keys an interior CDX page holds two entries, and a split of
// three leaves a node of one: a sound tree of any number of records may be as
// deep as it has pages. An NTX page of the longest keys holds two, and a split
// leaves nodes of one key and two children: 2^32 records need 32 levels.
// Either way the guard, the pages of the file, is never below the depth.
TEST(TreeDepth, GuardFromThePageGeometry)
{
    const int cdxEntries = (CdxFile::kPageSize - cdx::kInteriorHeader) / (CdxFile::kMaxKeyLength + 8);
    EXPECT_EQ(cdxEntries, 2);
    const int cdxFanOut = (cdxEntries + 1) / 2; // the smaller half of a split
    EXPECT_EQ(cdxFanOut, 1) << "no depth bound from the record count";

    const int ntxItemSize = NtxFile::kMaxKeyLength + 8;
    int ntxKeys = (NtxFile::kPageSize - 4) / (ntxItemSize + 2) - 1;
    ntxKeys -= ntxKeys % 2; // the writers keep the count even
    EXPECT_EQ(ntxKeys, 2);
    const int ntxFanOut = (ntxKeys + 1) / 2 + 1; // children of the smaller half of a split
    int ntxLevels = 0;
    for (quint64 reach = 1; reach < (quint64(1) << 32); reach *= quint64(ntxFanOut))
        ++ntxLevels;
    EXPECT_EQ(ntxLevels, 32);

    // A tree of one page per level: a chain over the 2^32 records is the deepest
    // tree a file of that many pages holds, and the guard takes it in.
    for (const int page : {CdxFile::kPageSize, NtxFile::kPageSize}) {
        for (const qint64 levels : {qint64(1), qint64(ntxLevels), qint64(33), qint64(1) << 32}) {
            const qint64 fileSize = (levels + 2) * page; // with the header pages
            EXPECT_GE(indexio::maxDepth(fileSize, page), levels) << page << " " << levels;
        }
    }
    EXPECT_EQ(indexio::maxDepth(CdxFile::kHeaderSize, CdxFile::kPageSize), 2);
}

// A CDX tag of one key under a chain of interior nodes of one entry each,
// deeper than any bound from the fan-out would allow: read, walked, sought and
// changed without a word of damage.
TEST(TreeDepth, DeepSoundCdxTreeIsNoDamage)
{
    constexpr int kKeyLength = 10;
    constexpr int kLevels = 100;
    QTemporaryDir dir;
    const QString path = dir.filePath("D.CDX");
    ASSERT_TRUE(CdxFile::write(path, {textTag("NAME", "NAME", kKeyLength, {"M"})}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Our layout: the tag header at 1024 (its root first), the tag's leaf at 2048.
    constexpr int kTagHeader = 1024;
    constexpr quint32 kLeaf = 2048;
    ASSERT_EQ(qFromLittleEndian<quint32>(bytes.constData() + kTagHeader), kLeaf);
    bytes[kLeaf] = char(cdx::kLeafNode); // no longer the root
    quint32 child = kLeaf;
    for (int level = 1; level < kLevels; ++level) {
        const quint32 offset = quint32(bytes.size());
        QByteArray page(cdx::kPage, '\0');
        put16(page, 0, level + 1 == kLevels ? cdx::kRootNode : 0);
        put16(page, 2, 1);
        put32(page, 4, cdx::kNoPage);
        put32(page, 8, cdx::kNoPage);
        page.replace(cdx::kInteriorHeader, kKeyLength, QByteArray("M").leftJustified(kKeyLength, ' '));
        qToBigEndian<quint32>(1, page.data() + cdx::kInteriorHeader + kKeyLength);
        qToBigEndian<quint32>(child, page.data() + cdx::kInteriorHeader + kKeyLength + 4);
        bytes += page;
        child = offset;
    }
    put32(bytes, kTagHeader, child);
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();

    const IndexContent content = CdxFile::read(path);
    ASSERT_EQ(content.status, IndexContent::Ok) << content.reason.toStdString();
    EXPECT_EQ(trimmedKeys(content.tags.front()), std::vector<QByteArray>{"M"});

    CdxTreeOnFile onFile(path);
    CdxTree &tree = onFile.tree();
    EXPECT_EQ(depth(tree), size_t(kLevels));
    EXPECT_TRUE(tree.find(QByteArray("M").leftJustified(kKeyLength, ' '), 1).isValid());
    EXPECT_EQ(tree.last().path.size(), size_t(kLevels));

    onFile.file().lockExclusive();
    for (int i = 0; i < 40; ++i)
        tree.insert(QByteArray("K" + QByteArray::number(i)).leftJustified(kKeyLength, ' '), quint32(i + 2));
    for (int i = 0; i < 40; i += 2)
        EXPECT_TRUE(tree.remove(QByteArray("K" + QByteArray::number(i)).leftJustified(kKeyLength, ' '), quint32(i + 2)));
    QString reason;
    ASSERT_TRUE(onFile.file().flush(&reason)) << reason.toStdString();
    onFile.file().unlock();

    const IndexContent changed = CdxFile::read(path);
    ASSERT_EQ(changed.status, IndexContent::Ok) << changed.reason.toStdString();
    EXPECT_EQ(changed.tags.front().count(), 21);
}

// A key of the longest length that leaf compression cannot shorten: the rank
// in ten digits, then no blanks.
QByteArray longestKey(quint32 rank)
{
    return QByteArray::number(rank).rightJustified(10, '0').leftJustified(CdxFile::kMaxKeyLength, 'x');
}

// Keys of the longest length in four interleaved rising runs (as project names
// of four kinds come), of the orders tried the one that deepens the tree most:
// 1.5 million of them, saved a few at a time, leave a sound tree of about 32
// levels in 2.5 GB. Minutes of work, so not run by default
// (--gtest_also_run_disabled_tests --gtest_filter=TreeDepth.DISABLED_*).
TEST(TreeDepth, DISABLED_LongestKeysInInterleavedRunsStaySound)
{
    constexpr quint32 kRecords = 1500000;
    constexpr quint32 kRuns = 4;
    constexpr quint32 kPerSave = 10;
    const auto rankOf = [](quint32 i) { return (i % kRuns) * (kRecords / kRuns + 1) + i / kRuns; };
    QTemporaryDir dir;
    const QString path = dir.filePath("L.CDX");
    ASSERT_TRUE(CdxFile::write(path, {textTag("NAME", "NAME", CdxFile::kMaxKeyLength, {})}));
    CdxTreeOnFile onFile(path);
    CdxTree &tree = onFile.tree();
    QElapsedTimer timer;
    timer.start();
    for (quint32 done = 0; done < kRecords;) {
        onFile.file().lockExclusive();
        for (const quint32 end = std::min(kRecords, done + kPerSave); done < end; ++done)
            tree.insert(longestKey(rankOf(done)), done + 1);
        QString reason;
        ASSERT_TRUE(onFile.file().flush(&reason)) << reason.toStdString();
        onFile.file().unlock();
    }
    const qint64 filled = timer.elapsed();

    const size_t levels = depth(tree);
    std::cout << "levels " << levels << ", file " << onFile.file().size() / (1 << 20) << " MB, filled in " << filled
              << " ms" << std::endl;
    RecordProperty("levels", int(levels));
    quint32 count = 0;
    QByteArray previous;
    for (TagTree::Cursor at = tree.first(); at.isValid(); tree.next(at), ++count) {
        const QByteArray key = tree.key(at).toByteArray();
        ASSERT_LT(previous, key) << count;
        previous = key;
    }
    EXPECT_EQ(count, kRecords);
    for (quint32 i = 0; i < kRecords; i += 997)
        ASSERT_TRUE(tree.find(longestKey(rankOf(i)), i + 1).isValid()) << i;
    EXPECT_EQ(depth(tree), tree.last().path.size());
}

} // namespace
