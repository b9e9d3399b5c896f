/*
 * Tests the NTX B-tree by driving it through a PageFile on a temporary file and checking each
 * result against a brute-force list of entries. NtxTreeTest keeps the file, the tree over it, the
 * key order and that list together. Each change goes through its insert and remove helpers, so the
 * tree and the list move in step. expectAgrees then compares walks, searches, bounds, the full
 * file reader and a Perl reader against the sorted list. Changes need lockExclusive first and
 * commit afterwards, which flushes and unlocks.
 */
#include "indexfixtures.h"

#include "xbase/index/ntxfile.h"
#include "xbase/index/ntxtree.h"
#include "xbase/index/pagefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <set>

using namespace indexfixtures;
using xbase::IndexContent;
using xbase::KeyOrder;
using xbase::NtxFile;
using xbase::NtxTree;
using xbase::PageFile;
using xbase::TagKeys;
using xbase::TagTree;

namespace {

using Entry = std::pair<QByteArray, quint32>;

// Drops only trailing spaces, the padding of fixed-length keys, so "K1  " becomes "K1" while
// leading spaces stay.
QByteArray trimmed(QByteArray key)
{
    while (key.endsWith(' '))
        key.chop(1);
    return key;
}

// The shape of a tree as its file holds it: every leaf on one level, every
// page but the root at least half full (the header's half-page value).
void expectBalanced(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Both readers take offsets into the whole file, little-endian as NTX stores them; a page is
    // addressed by its byte offset.
    const auto u16 = [&](qint64 at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const auto u32 = [&](qint64 at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    const int half = u16(20);
    std::set<int> leafLevels;
    int thin = 0;
    std::function<void(quint32, int)> visit = [&](quint32 page, int level) {
        // A page must lie wholly inside the file, 1024 bytes from its offset; an ASSERT inside the
        // lambda only returns from that one call.
        ASSERT_LE(qint64(page) + 1024, bytes.size());
        const int count = u16(page);
        // The root, at level 0, may hold fewer than half; every other page below the half value
        // counts as thin.
        if (level > 0 && count < half)
            ++thin;
        // The loop reads count + 1 item offsets, so the rightmost child is visited too; each item
        // begins with its child page offset.
        for (int i = 0; i <= count; ++i) {
            const quint32 child = u32(page + u16(page + 2 + 2 * i));
            // A zero child in the first item marks a leaf, and its level is recorded; leaves on
            // two levels would leave two members in the set.
            if (child)
                visit(child, level + 1);
            else if (i == 0)
                leafLevels.insert(level);
        }
    };
    // The header holds the root page's offset at byte 4.
    visit(u32(4), 0);
    EXPECT_LE(leafLevels.size(), 1u);
    EXPECT_EQ(thin, 0);
}

// An NTX file opened on its pages with the tree over it, and the entries it
// should hold, kept by brute force.
class NtxTreeTest : public ::testing::Test
{
protected:
    // Writes a file with one tag, no keys and counter 0, then opens it; catalogue reports such a
    // file as ours, which the growth tests rely on.
    void createEmpty(int keyLength)
    {
        TagKeys tag;
        tag.info.name = "T";
        tag.info.keyExpression = "NAME";
        tag.info.keyLength = keyLength;
        QString error;
        ASSERT_TRUE(NtxFile::write(mPath, tag, 0, &error)) << error.toStdString();
        open();
    }

    void copyOf(const QString &source)
    {
        // An earlier copy is removed first, since QFile::copy does not overwrite; the copy is made
        // owner-writable because the tree changes it.
        QFile::remove(mPath);
        ASSERT_TRUE(QFile::copy(source, mPath));
        ASSERT_TRUE(QFile::setPermissions(mPath, QFile::ReadOwner | QFile::WriteOwner));
        open();
    }

    void open()
    {
        // The tree holds a reference to the page file, so it is destroyed before the next line
        // replaces that file.
        mTree.reset();
        mFile = std::make_unique<PageFile>(mPath, NtxFile::kPageSize, NtxFile::kHeaderSize, NtxFile::counterField());
        QString reason;
        ASSERT_TRUE(mFile->open(true, &reason)) << reason.toStdString();
        bool ours = false;
        const auto info = NtxFile::catalogue(*mFile, &ours, &reason);
        ASSERT_TRUE(info.has_value()) << reason.toStdString();
        mOurs = ours;
        // Collation is used only for our own files with character keys; foreign files and other
        // key types compare byte by byte.
        mOrder = KeyOrder(ours && info->keyType == 'C' ? KeyOrder::Kind::Collation : KeyOrder::Kind::Bytes);
        mTree = std::make_unique<NtxTree>(*mFile, *info, mOrder);
        mBrute.clear();
        // The brute list starts from the full reader's view of the file, independent of the tree.
        const IndexContent content = NtxFile::read(mPath);
        ASSERT_EQ(content.status, IndexContent::Ok) << content.reason.toStdString();
        const TagKeys &tag = content.tags[0];
        for (qsizetype i = 0; i < tag.count(); ++i)
            mBrute.emplace_back(tag.key(i).toByteArray(), tag.recNos[size_t(i)]);
    }

    // With key length 20, "K1" becomes "K1" and 18 spaces; a longer key loses its tail.
    QByteArray padded(QByteArray key) const
    {
        const int length = mTree->info().keyLength;
        key.truncate(length);
        return key + QByteArray(length - key.size(), ' ');
    }

    void insert(const QByteArray &key, quint32 recNo)
    {
        mTree->insert(padded(key), recNo);
        // The same padded key goes into both, so the brute list matches what the tree stores.
        mBrute.emplace_back(padded(key), recNo);
    }

    void remove(const Entry &entry)
    {
        EXPECT_TRUE(mTree->remove(entry.first, entry.second)) << entry.first.constData() << " " << entry.second;
        // Only the first equal pair is erased, so repeated pairs go one at a time; the entry must
        // be in the list.
        mBrute.erase(std::find(mBrute.begin(), mBrute.end(), entry));
    }

    void commit()
    {
        QString reason;
        // Writes the dirty pages, then drops the lock; further changes need lockExclusive again.
        ASSERT_TRUE(mFile->flush(&reason)) << reason.toStdString();
        mFile->unlock();
    }

    std::vector<Entry> sorted() const
    {
        std::vector<Entry> entries = mBrute;
        // Orders by key, then record number, in the tree's own order; stable, so exact ties keep
        // their insertion order.
        std::stable_sort(entries.begin(), entries.end(), [this](const Entry &a, const Entry &b) {
            return mOrder.compare(a.first, a.second, b.first, b.second) < 0;
        });
        return entries;
    }

    Entry at(const TagTree::Cursor &cursor) const
    {
        // Key and record number under a cursor, in the same pair form as the brute list.
        return {mTree->key(cursor).toByteArray(), mTree->recNo(cursor)};
    }

    // The entry a cursor shows as an index into the sorted entries (their count past the end).
    size_t indexOf(const TagTree::Cursor &cursor, const std::vector<Entry> &entries) const
    {
        if (!cursor.isValid())
            return entries.size();
        // Matching is by equality, so for a repeated pair the index of its first copy is returned.
        const auto it = std::find(entries.begin(), entries.end(), at(cursor));
        EXPECT_NE(it, entries.end());
        return size_t(it - entries.begin());
    }

    // Levels of the tree (an empty tree is one empty leaf).
    int depth() { return std::max(1, int(mTree->first().path.size())); }

    // The root page as the header says, changes not yet written included.
    quint32 root() { return qFromLittleEndian<quint32>(mFile->page(0) + 4); }

    // The tree's walks, searches and bounds, the full reader and Perl's reader all
    // agree with the brute force.
    void expectAgrees(const std::string &when)
    {
        SCOPED_TRACE(when);
        const std::vector<Entry> entries = sorted();

        std::vector<Entry> forward;
        for (TagTree::Cursor c = mTree->first(); c.isValid(); mTree->next(c))
            forward.push_back(at(c));
        // Forward and backward walks must each give the whole sorted list, in the same order.
        ASSERT_EQ(forward, entries);
        std::vector<Entry> backward;
        for (TagTree::Cursor c = mTree->last(); c.isValid(); mTree->previous(c))
            backward.push_back(at(c));
        std::reverse(backward.begin(), backward.end());
        ASSERT_EQ(backward, entries);

        // find must hit every entry; lowerBound is checked on every seventh entry only.
        for (size_t i = 0; i < entries.size(); ++i) {
            const TagTree::Cursor found = mTree->find(entries[i].first, entries[i].second);
            ASSERT_TRUE(found.isValid()) << entries[i].first.constData() << " " << entries[i].second;
            ASSERT_EQ(at(found), entries[i]);
            if (i % 7 == 0)
                EXPECT_EQ(indexOf(mTree->lowerBound(entries[i].first, entries[i].second), entries), i);
        }
        // An existing key with a record number no entry uses must not be found, so find matches
        // both parts.
        if (!entries.empty())
            EXPECT_FALSE(mTree->find(entries.front().first, 4000000000u).isValid());

        // The fixed prefixes cover the empty key, prefixes before and after all keys, and "Di"
        // prefixes where the case of the third letter decides the order. Every thirteenth entry
        // adds its first two characters and its unpadded key.
        std::vector<QByteArray> prefixes{"", "0", "~~~~", "A", "K1", "Di", "DiF", "Dic"};
        for (size_t i = 0; i < entries.size(); i += 13) {
            prefixes.push_back(entries[i].first.left(2));
            prefixes.push_back(trimmed(entries[i].first));
        }
        for (const QByteArray &prefix : prefixes) {
            // The two-argument compare counts a key starting with the prefix as equal to it, as
            // the "DiF" seek below shows. So lower is the first key at or past the prefix, and
            // upper is the first key past all keys starting with it.
            const auto below = [&](const Entry &e) { return mOrder.compare(e.first, prefix) < 0; };
            const auto notAbove = [&](const Entry &e) { return mOrder.compare(e.first, prefix) <= 0; };
            const size_t lower = size_t(std::partition_point(entries.begin(), entries.end(), below) - entries.begin());
            const size_t upper =
                size_t(std::partition_point(entries.begin(), entries.end(), notAbove) - entries.begin());
            EXPECT_EQ(indexOf(mTree->lowerBound(prefix), entries), lower) << "prefix " << prefix.constData();
            EXPECT_EQ(indexOf(mTree->upperBound(prefix), entries), upper) << "prefix " << prefix.constData();
        }

        // The full reader rereads the file from disk and sees only flushed pages, so callers
        // commit before expectAgrees.
        const IndexContent back = NtxFile::read(mPath);
        ASSERT_EQ(back.status, IndexContent::Ok) << back.reason.toStdString();
        std::vector<Entry> read;
        for (qsizetype i = 0; i < back.tags[0].count(); ++i)
            read.emplace_back(back.tags[0].key(i).toByteArray(), back.tags[0].recNos[size_t(i)]);
        EXPECT_EQ(read, entries);

        std::vector<Entry> trimmedEntries;
        for (const Entry &e : entries)
            trimmedEntries.emplace_back(trimmed(e.first), e.second);
        // The Perl reader gives unpadded keys under an empty tag name, hence the trimmed list.
        EXPECT_EQ(perlIndexDump(mPath).entries[QString()], trimmedEntries);
    }

    QTemporaryDir mDir;
    // A fixed name inside the temporary directory, removed together with it.
    QString mPath = mDir.filePath("T.NTX");
    std::unique_ptr<PageFile> mFile;
    std::unique_ptr<NtxTree> mTree;
    KeyOrder mOrder;
    // Whether catalogue found our marker in the header.
    bool mOurs = false;
    // Every entry the file should hold, unsorted, in order of insertion.
    std::vector<Entry> mBrute;
};

enum class Pattern { Ascending, Descending, Random, Duplicates };

struct GrowCase
{
    const char *name;
    int keyLength;
    int count;
    Pattern pattern;
    // The number of levels the tree must at least reach once every key is in.
    int minDepth;
};

// Lets gtest print the case by its name.
void PrintTo(const GrowCase &c, std::ostream *out)
{
    *out << c.name;
}

class NtxTreeGrowth : public NtxTreeTest, public ::testing::WithParamInterface<GrowCase>
{
};

std::vector<Entry> growKeys(const GrowCase &c)
{
    std::vector<Entry> keys;
    // A fixed seed gives the same keys on every run.
    std::mt19937 random(17);
    for (int i = 0; i < c.count; ++i) {
        switch (c.pattern) {
        case Pattern::Ascending:
            // "K100000", "K100001", ... with record numbers 1, 2, ...
            keys.emplace_back(QByteArray("K") + QByteArray::number(100000 + i), quint32(i + 1));
            break;
        case Pattern::Descending:
            // With count 3000 the first key is "K103000" and the last is "K100001".
            keys.emplace_back(QByteArray("K") + QByteArray::number(100000 + c.count - i), quint32(i + 1));
            break;
        case Pattern::Random:
            keys.emplace_back(QByteArray("K") + QByteArray::number(random() % 1000000), quint32(i + 1));
            break;
        case Pattern::Duplicates:
            // Only five keys, "D0" to "D4", each with many record numbers.
            keys.emplace_back(QByteArray("D") + QByteArray::number(random() % 5), quint32(random() % 100000 + 1));
            break;
        }
    }
    if (c.pattern == Pattern::Duplicates) {
        // Every entry once: equal keys differ by record number.
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        std::shuffle(keys.begin(), keys.end(), random);
    }
    return keys;
}

// Splits up to a new root and joins down to an empty root, in every order.
TEST_P(NtxTreeGrowth, InsertsThenRemovesDownToEmpty)
{
    const GrowCase &c = GetParam();
    createEmpty(c.keyLength);
    // A freshly written file is ours, so its character keys compare by collation.
    ASSERT_TRUE(mOurs);
    EXPECT_EQ(mOrder.kind(), KeyOrder::Kind::Collation);
    expectAgrees("empty");

    mFile->lockExclusive();
    const std::vector<Entry> keys = growKeys(c);
    for (size_t i = 0; i < keys.size(); ++i) {
        insert(keys[i].first, keys[i].second);
        // A commit after a third of the keys checks the tree mid-growth; the lock is taken again
        // before more inserts.
        if (i == keys.size() / 3) {
            commit();
            expectAgrees("a third inserted");
            mFile->lockExclusive();
        }
    }
    commit();
    EXPECT_GE(depth(), c.minDepth);
    expectAgrees("all inserted");
    expectBalanced(mPath);

    std::vector<Entry> removals = mBrute;
    // Removal runs in its own fixed random order, seed 23, unrelated to the insertion order.
    std::shuffle(removals.begin(), removals.end(), std::mt19937(23));
    mFile->lockExclusive();
    for (size_t i = 0; i < removals.size(); ++i) {
        remove(removals[i]);
        if (i == removals.size() / 2) {
            commit();
            expectAgrees("half removed");
            expectBalanced(mPath);
            mFile->lockExclusive();
        }
    }
    // Removing from an empty tree returns false instead of throwing.
    EXPECT_FALSE(mTree->remove(padded("K1"), 1));
    commit();
    EXPECT_FALSE(mTree->first().isValid());
    EXPECT_FALSE(mTree->last().isValid());
    expectAgrees("all removed");
}

// Longer keys leave fewer items per page, so fewer keys must still reach the same or greater
// depth.
INSTANTIATE_TEST_SUITE_P(
    Cases, NtxTreeGrowth,
    ::testing::Values(GrowCase{"Few", 20, 20, Pattern::Random, 1},
                      GrowCase{"Ascending", 20, 3000, Pattern::Ascending, 3},
                      GrowCase{"Descending", 20, 3000, Pattern::Descending, 3},
                      GrowCase{"Random", 20, 3000, Pattern::Random, 3},
                      GrowCase{"Duplicates", 20, 2500, Pattern::Duplicates, 3},
                      GrowCase{"LongKeys", 100, 600, Pattern::Random, 3},
                      GrowCase{"TwoKeysAPage", 250, 300, Pattern::Random, 5}),
    [](const ::testing::TestParamInfo<GrowCase> &info) { return std::string(info.param.name); });

// A change writes the pages it needs: the leaf, the parents of a split or a
// join, and the header only when the root moves.
TEST_F(NtxTreeTest, ChangesDirtyOnlyThePagesOnThePath)
{
    createEmpty(20);
    std::mt19937 random(5);
    mFile->lockExclusive();
    std::vector<Entry> added;
    for (int i = 0; i < 2000; ++i) {
        // Root and depth are taken before each change, to tell afterwards whether the root moved.
        const quint32 rootBefore = root();
        const int depthBefore = depth();
        const Entry entry{QByteArray::number(random() % 100000), quint32(i + 1)};
        insert(entry.first, entry.second);
        added.emplace_back(padded(entry.first), entry.second);
        const auto dirty = mFile->dirtyPages();
        const bool rootMoved = root() != rootBefore;
        // The root moves exactly when the tree gains a level.
        ASSERT_EQ(rootMoved, depth() != depthBefore) << i;
        // An insert may dirty at most 2 × depth + 2 pages; at depth 3 that is 8.
        ASSERT_LE(dirty.size(), size_t(2 * depthBefore + 2)) << i;
        // The header page, offset 0, must lead the dirty list exactly when the root moved.
        ASSERT_EQ(dirty.front().first == 0, rootMoved) << i;
        // Flushing without unlocking keeps the lock for the next change while each change's pages
        // are checked on their own.
        ASSERT_TRUE(mFile->flush());
    }
    std::shuffle(added.begin(), added.end(), random);
    for (const Entry &entry : added) {
        const quint32 rootBefore = root();
        const int depthBefore = depth();
        remove(entry);
        const auto dirty = mFile->dirtyPages();
        // A removal may touch up to three pages per level, e.g. 9 at depth 3.
        ASSERT_LE(dirty.size(), size_t(3 * depthBefore)) << entry.first.constData();
        ASSERT_EQ(dirty.front().first == 0, depth() != depthBefore) << entry.first.constData();
        ASSERT_EQ(root() != rootBefore, depth() != depthBefore) << entry.first.constData();
        ASSERT_TRUE(mFile->flush());
    }
    commit();
    expectAgrees("all removed");
}

TEST_F(NtxTreeTest, CatalogueReadsTheHeaderAndTheMarker)
{
    std::vector<QByteArray> keys{"b", "a", "c"};
    // Written with counter 9, three keys and a condition.
    TagKeys tag = textTag("PLAN", "UPPER(NAME)", 12, keys, "!DELETED()");
    tag.info.unique = true;
    ASSERT_TRUE(NtxFile::write(mPath, tag, 9));
    PageFile file(mPath, NtxFile::kPageSize, NtxFile::kHeaderSize, NtxFile::counterField());
    ASSERT_TRUE(file.open(false));
    // The counter given to write comes back from the header.
    EXPECT_EQ(file.knownCounter(), 9u);
    bool ours = false;
    QString reason;
    const auto info = NtxFile::catalogue(file, &ours, &reason);
    ASSERT_TRUE(info.has_value()) << reason.toStdString();
    EXPECT_TRUE(ours);
    // The name read back is "T", the file's base name, not the tag's "PLAN"; the foreign file
    // likewise gives "test1".
    EXPECT_EQ(info->name, "T");
    EXPECT_EQ(info->keyExpression, "UPPER(NAME)");
    EXPECT_EQ(info->condition, "!DELETED()");
    EXPECT_EQ(info->keyLength, 12);
    EXPECT_TRUE(info->unique);
    EXPECT_FALSE(info->descending);

    QByteArray image;
    // buildImage yields exactly the bytes that write put on disk.
    ASSERT_TRUE(NtxFile::buildImage(tag, 9, &image, &reason));
    QFile written(mPath);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), image);
    // The eight bytes at header offset 1000 are the marker that sets ours for catalogue.
    EXPECT_EQ(image.mid(1000, 8), QByteArray("KVCOLL1\0", 8));

    PageFile foreign(dataFile("harbour/test1.ntx"), NtxFile::kPageSize, NtxFile::kHeaderSize,
                     NtxFile::counterField());
    ASSERT_TRUE(foreign.open(false));
    // ours starts as true, so the false below shows that catalogue cleared it.
    ours = true;
    const auto foreignInfo = NtxFile::catalogue(foreign, &ours, &reason);
    ASSERT_TRUE(foreignInfo.has_value()) << reason.toStdString();
    EXPECT_FALSE(ours);
    EXPECT_EQ(foreignInfo->name, "test1");
    EXPECT_EQ(foreignInfo->keyExpression, "FIELD->LAST");
    EXPECT_EQ(foreignInfo->keyLength, 20);
}

TEST_F(NtxTreeTest, CatalogueRefusesABadHeader)
{
    ASSERT_TRUE(NtxFile::write(mPath, textTag("T", "NAME", 10, {"a"})));
    // Sets the header field at 12 to 7, an item size that does not fit a key length of 10.
    damageFile(mPath, Damage{"item size", [](QByteArray &d) { put16(d, 12, 7); }});
    PageFile file(mPath, NtxFile::kPageSize, NtxFile::kHeaderSize, NtxFile::counterField());
    ASSERT_TRUE(file.open(false));
    QString reason;
    // A null pointer for ours is accepted.
    EXPECT_FALSE(NtxFile::catalogue(file, nullptr, &reason).has_value());
    // The refusal reason is in German and calls the file damaged.
    EXPECT_TRUE(reason.contains("beschädigt")) << reason.toStdString();
}

struct RealFile
{
    const char *name;
    const char *path;
    std::vector<QByteArray> added;
    int removeEvery; // every n-th entry of the file is removed
};

void PrintTo(const RealFile &file, std::ostream *out)
{
    *out << file.path;
}

class NtxTreeRealFile : public NtxTreeTest, public ::testing::WithParamInterface<RealFile>
{
};

// Files of other programs: walked in their byte order, changed, and still read by the others.
TEST_P(NtxTreeRealFile, WalksAndChangesAsOthersRead)
{
    // The test data is copied, so the original stays untouched.
    copyOf(dataFile(GetParam().path));
    EXPECT_FALSE(mOurs);
    // Foreign files keep byte order.
    EXPECT_EQ(mOrder.kind(), KeyOrder::Kind::Bytes);
    ASSERT_FALSE(mBrute.empty());
    expectAgrees("as found");

    mFile->lockExclusive();
    // Added keys get record numbers from 90001 on.
    quint32 recNo = 90000;
    // The added keys include an empty one and repeats, which become equal keys that differ only by
    // record number.
    for (const QByteArray &key : GetParam().added)
        insert(key, ++recNo);
    commit();
    expectAgrees("keys added");

    const std::vector<Entry> entries = sorted();
    mFile->lockExclusive();
    // Every n-th sorted entry is removed; with removeEvery 3 that is entries 0, 3, 6, ...
    for (size_t i = 0; i < entries.size(); i += size_t(GetParam().removeEvery))
        remove(entries[i]);
    commit();
    expectAgrees("keys removed");

    std::vector<Entry> rest = mBrute;
    mFile->lockExclusive();
    // Leaves the last three entries of mBrute, which is in insertion order, not sorted order.
    for (size_t i = 0; i + 3 < rest.size(); ++i)
        remove(rest[i]);
    commit();
    expectAgrees("all but three removed");
}

INSTANTIATE_TEST_SUITE_P(
    Files, NtxTreeRealFile,
    ::testing::Values(RealFile{"Clipper", "dbd-xbase/ntx-char.ntx", {"", "a", "zzz", "Mmm", "ntx", "ntx"}, 3},
                      RealFile{"Harbour",
                               "harbour/test1.ntx",
                               {"Aaron", "Acker", "DiFranco", "Dickens", "Zz", "Zeal", "de Pierola", "Mmm",
                                "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm",
                                "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm",
                                "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm", "Mmm"},
                               2}),
    [](const ::testing::TestParamInfo<RealFile> &info) { return std::string(info.param.name); });

// Byte order puts "DiFrancesco" before "Dickens"; a seek in any other order misses it.
TEST_F(NtxTreeTest, SeeksInTheByteOrderOfAForeignFile)
{
    // The Harbour file has no marker, so keys compare as bytes.
    copyOf(dataFile("harbour/test1.ntx"));
    for (int round = 0; round < 2; ++round) {
        // In ASCII 'F' (0x46) sorts before 'c' (0x63), so "DiFrancesco" precedes "Dickens".
        TagTree::Cursor c = mTree->lowerBound(QByteArray("DiFrancesco"));
        ASSERT_TRUE(c.isValid());
        EXPECT_EQ(trimmed(mTree->key(c).toByteArray()), "DiFrancesco");
        EXPECT_EQ(mTree->recNo(c), 324u);
        ASSERT_TRUE(mTree->next(c));
        EXPECT_EQ(trimmed(mTree->key(c).toByteArray()), "Dickens");
        // upperBound with "DiF" passes every key starting with it and lands on "Dickens".
        c = mTree->upperBound(QByteArray("DiF"));
        EXPECT_EQ(trimmed(mTree->key(c).toByteArray()), "Dickens");
        EXPECT_TRUE(mTree->find(padded("DiFrancesco"), 324).isValid());
        // Again after changes elsewhere in the tree.
        mFile->lockExclusive();
        // Forty keys "Ba0" to "Ba39" and the removal of the last sorted entry change other pages
        // before the second round repeats the seeks.
        for (int i = 0; i < 40; ++i)
            insert("Ba" + QByteArray::number(i), quint32(1000 + i));
        remove(sorted().back());
        commit();
    }
}

// Decoded pages never outlive a change by another process: the tree asks for
// a fresh start, and after it sees the change.
TEST_F(NtxTreeTest, DropsDecodedPagesWhenAnotherProcessChangedTheFile)
{
    std::vector<QByteArray> keys;
    for (int i = 0; i < 300; ++i)
        keys.push_back(QByteArray::number(1000 + i));
    ASSERT_TRUE(NtxFile::write(mPath, textTag("T", "NAME", 20, keys)));
    open();
    TagTree::Cursor c = mTree->first();
    ASSERT_TRUE(c.isValid());
    // Moving the cursor once leaves it holding decoded pages.
    EXPECT_TRUE(mTree->next(c));

    // A second page file on the same path acts as another process.
    PageFile other(mPath, NtxFile::kPageSize, NtxFile::kHeaderSize, NtxFile::counterField());
    ASSERT_TRUE(other.open(true));
    NtxTree otherTree(other, mTree->info(), mOrder);
    other.lockExclusive();
    otherTree.insert(padded("0999"), 301);
    // Raising the header counter is what marks the file as changed for other openers.
    other.setCounter(other.knownCounter() + 1);
    ASSERT_TRUE(other.flush());
    other.unlock();

    // Both the old cursor and a fresh walk refuse with StaleCache until resync.
    EXPECT_THROW(mTree->next(c), PageFile::StaleCache);
    EXPECT_THROW(mTree->first(), PageFile::StaleCache);
    mFile->resync();
    c = mTree->first();
    // "0999" sorts before "1000", so it is the new first entry.
    EXPECT_EQ(at(c), Entry(padded("0999"), 301));
    mBrute.emplace_back(padded("0999"), 301);
    expectAgrees("changed by the other");
}

// Another program may keep a run of equal keys out of record order, over several pages.
TEST_F(NtxTreeTest, FindsAndRemovesInARunOutOfRecordOrder)
{
    TagKeys tag;
    tag.info.name = "T";
    tag.info.keyExpression = "NAME";
    tag.info.keyLength = 20;
    std::vector<Entry> inFile;
    for (int i = 0; i < 150; ++i) {
        // 150 entries: "A" for i 0–9 with records 1–10, "M" for i 10–139 with records 990 down to
        // 861, and "Z" for i 140–149 with records 141–150.
        const QByteArray key = QByteArray(i < 10 ? "A" : (i < 140 ? "M" : "Z")).leftJustified(20, ' ');
        const quint32 recNo = quint32(i < 10 || i >= 140 ? i + 1 : 1000 - i);
        tag.keys += key;
        tag.recNos.push_back(recNo);
        inFile.emplace_back(key, recNo);
    }
    QByteArray image;
    ASSERT_TRUE(NtxFile::buildImage(tag, 0, &image, nullptr));
    // Zeroing the marker makes the file foreign, so it is read in byte order.
    image.replace(1000, 8, QByteArray(8, '\0')); // as another program writes it
    QFile file(mPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(image);
    file.close();
    open();
    ASSERT_EQ(mOrder.kind(), KeyOrder::Kind::Bytes);

    std::vector<Entry> walked;
    for (TagTree::Cursor c = mTree->first(); c.isValid(); mTree->next(c))
        walked.push_back(at(c));
    EXPECT_EQ(walked, inFile);
    for (const Entry &entry : inFile) {
        const TagTree::Cursor found = mTree->find(entry.first, entry.second);
        ASSERT_TRUE(found.isValid()) << entry.second;
        EXPECT_EQ(at(found), entry);
    }
    // Key "M" exists, but not with record 5, so find must fail even though it searches that run.
    EXPECT_FALSE(mTree->find(padded("M"), 5).isValid());

    // Taken out from the middle of the run first, then the rest.
    std::vector<Entry> order = inFile;
    // Records divisible by 3 go first, e.g. 3, 6, 9, then 990, 987, ... from inside the "M" run;
    // the rest follow in file order.
    std::stable_partition(order.begin(), order.end(), [](const Entry &e) { return e.second % 3 == 0; });
    mFile->lockExclusive();
    for (size_t i = 0; i < order.size(); ++i) {
        ASSERT_TRUE(mTree->remove(order[i].first, order[i].second)) << order[i].second;
        inFile.erase(std::find(inFile.begin(), inFile.end(), order[i]));
        // On every 25th removal the whole walk is compared.
        if (i % 25 == 0) {
            walked.clear();
            for (TagTree::Cursor c = mTree->first(); c.isValid(); mTree->next(c))
                walked.push_back(at(c));
            ASSERT_EQ(walked, inFile) << i;
        }
    }
    commit();
    EXPECT_FALSE(mTree->first().isValid());
    // The full reader finds no entries left.
    EXPECT_EQ(NtxFile::read(mPath).tags[0].count(), 0);
}

class NtxTreeDamage : public NtxTreeTest, public ::testing::WithParamInterface<Damage>
{
};

// Pages that do not add up raise Damage whichever way they are reached.
TEST_P(NtxTreeDamage, RaisesDamage)
{
    std::vector<QByteArray> keys;
    for (int i = 0; i < 100; ++i)
        keys.push_back(QByteArray::number(1000 + i));
    ASSERT_TRUE(NtxFile::write(mPath, textTag("T", "NAME", 20, keys)));
    damageFile(mPath, GetParam());
    // Opened directly, not through catalogue, so damage in the header reaches the tree itself.
    mFile = std::make_unique<PageFile>(mPath, NtxFile::kPageSize, NtxFile::kHeaderSize, NtxFile::counterField());
    ASSERT_TRUE(mFile->open(true));
    xbase::TagInfo info;
    info.name = "T";
    info.keyExpression = "NAME";
    info.keyLength = 20;
    // The info given by hand fits the undamaged file, so a changed key length in the header
    // disagrees with it.
    NtxTree tree(*mFile, info, KeyOrder(KeyOrder::Kind::Collation));

    // Four ways to reach the pages; each one must run into the damage.
    const std::vector<std::pair<const char *, std::function<void()>>> uses{
        {"forward", [&] {
             for (TagTree::Cursor c = tree.first(); c.isValid(); tree.next(c))
                 tree.key(c);
         }},
        {"backward", [&] {
             for (TagTree::Cursor c = tree.last(); c.isValid(); tree.previous(c))
                 tree.key(c);
         }},
        {"insert", [&] {
             mFile->lockExclusive();
             for (int i = 0; i < 200; ++i)
                 tree.insert(QByteArray::number(1000 + i % 100).leftJustified(20, ' '), quint32(500 + i));
         }},
        {"remove", [&] {
             mFile->lockExclusive();
             for (int i = 0; i < 100; ++i)
                 tree.remove(QByteArray::number(1000 + i).leftJustified(20, ' '), quint32(i + 1));
         }},
    };
    for (const auto &[name, use] : uses) {
        bool damaged = false;
        try {
            use();
        } catch (const xbase::indexio::Damage &) {
            damaged = true;
        }
        // Unlocking and discarding after each use makes the next one start again from the damaged
        // file on disk.
        mFile->unlock();
        mFile->discardChanges();
        EXPECT_TRUE(damaged) << GetParam().what << " / " << name;
    }
}

// Our layout for 100 keys of 20 bytes: leaves at 1024 .. 4096, the root at 5120,
// its four items of 28 bytes from 5120 + 68 on.
void setRootChildren(QByteArray &bytes, int from, quint32 child)
{
    // Sets the child pointer, the first four bytes of each item, for items from `from` to 3; for
    // example, from 1 zeroes items 1–3 while item 0 still points to a leaf.
    for (int i = from; i <= 3; ++i)
        put32(bytes, 5120 + 68 + 28 * i, child);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NtxTreeDamage,
    ::testing::Values(Damage{"root outside", [](QByteArray &d) { put32(d, 4, 0x7FFFFC00); }},
                      Damage{"root is the header", [](QByteArray &d) { put32(d, 4, 0); }},
                      Damage{"root between pages", [](QByteArray &d) { put32(d, 4, 5000); }},
                      Damage{"key length", [](QByteArray &d) { put16(d, 14, 21); }},
                      Damage{"child outside", [](QByteArray &d) { setRootChildren(d, 0, 0x7FFFFC00); }},
                      Damage{"child between pages", [](QByteArray &d) { setRootChildren(d, 0, 1500); }},
                      Damage{"child missing", [](QByteArray &d) { setRootChildren(d, 1, 0); }},
                      Damage{"cycle", [](QByteArray &d) { setRootChildren(d, 0, 5120); }},
                      Damage{"impossible count", [](QByteArray &d) { put16(d, 5120, 999); }},
                      Damage{"item offset", [](QByteArray &d) {
                                 // Offset 1020 puts a 28-byte item past the page's 1024 bytes.
                                 for (int i = 0; i <= 3; ++i)
                                     put16(d, 5120 + 2 + 2 * i, 1020);
                             }}),
    [](const ::testing::TestParamInfo<Damage> &info) { return std::to_string(info.index); });

// Random bytes changed: the tree reads, changes or reports damage, never crashes or loops.
TEST_F(NtxTreeTest, SurvivesRandomDamage)
{
    const QString target = mDir.filePath("F.NTX");
    // Runs the lambda on 200 randomly damaged copies of the Harbour file.
    forEachRandomDamage(dataFile("harbour/test1.ntx"), target, 200, [&] {
        PageFile file(target, NtxFile::kPageSize, NtxFile::kHeaderSize, NtxFile::counterField());
        ASSERT_TRUE(file.open(true));
        const auto info = NtxFile::catalogue(file, nullptr, nullptr);
        // A header that catalogue refuses never reaches a tree.
        if (!info)
            return;
        NtxTree tree(file, *info, KeyOrder());
        try {
            // The step caps end the walks after 100000 and 200000 steps in all, so the test itself
            // always finishes.
            int steps = 0;
            for (TagTree::Cursor c = tree.first(); c.isValid() && steps < 100000; tree.next(c), ++steps)
                tree.key(c);
            for (TagTree::Cursor c = tree.last(); c.isValid() && steps < 200000; tree.previous(c), ++steps)
                tree.recNo(c);
            tree.lowerBound(QByteArray("M"));
            file.lockExclusive();
            for (int i = 0; i < 60; ++i)
                tree.insert(QByteArray("Q").leftJustified(20, ' '), quint32(i));
            for (int i = 0; i < 60; ++i)
                tree.remove(QByteArray("Q").leftJustified(20, ' '), quint32(i));
        } catch (const xbase::indexio::Damage &) {
        }
        file.unlock();
        file.discardChanges();
    });
}

} // namespace
