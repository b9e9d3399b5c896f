/*
 * Tests CdxTree, the page-by-page tree over one tag of a compound index, by checking it against a
 * plain sorted vector. CdxTreeFile opens a written index through PageFile and builds one CdxTree
 * per catalogue tag. Each change runs inside change(), which takes the exclusive lock, runs the
 * edits, flushes and unlocks. After each phase, expectSame compares the tree's walks, finds and
 * bounds with BruteForce, then rereads the file with the whole-file reader and the Perl dump.
 * Further tests cover leaf encoding, depth under long keys, pages dirtied per change, foreign
 * files, damaged pages, the catalogue and buildImage.
 */
#include "indexfixtures.h"

#include "xbase/index/cdxfile.h"
#include "xbase/index/cdxtree.h"
#include "xbase/index/indexio.h"
#include "xbase/index/pagefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>

using namespace indexfixtures;
using xbase::CdxFile;
using xbase::CdxTree;
using xbase::IndexContent;
using xbase::KeyOrder;
using xbase::PageFile;
using xbase::TagKeys;
using xbase::TagTree;

namespace {

// One index entry. The defaulted == compares both key bytes and record number, so whole vectors of
// entries can go straight into EXPECT_EQ.
struct Entry
{
    // Key bytes at the tag's full key length. makeEntries pads them with spaces, and entriesOf
    // copies them as stored.
    QByteArray key;
    quint32 recNo;
    bool operator==(const Entry &) const = default;
};

// The entries a tree should hold, kept sorted the slow, obvious way.
class BruteForce
{
public:
    // Takes the tree's own KeyOrder, so the brute force sorts collation-ordered and byte-ordered
    // tags exactly as the tree does.
    explicit BruteForce(KeyOrder order) : mOrder(order) {}

    void insert(const Entry &e)
    {
        // Binary search for the first entry not below e by (key, record number), then insert
        // there, which keeps mEntries sorted. Each insert costs a linear shift, which is fine for
        // the few thousand entries used here.
        mEntries.insert(std::lower_bound(mEntries.begin(), mEntries.end(), e, [&](const Entry &a, const Entry &b) {
                            return mOrder.compare(a.key, a.recNo, b.key, b.recNo) < 0;
                        }),
                        e);
    }
    // Erases the first exactly equal entry. Callers only remove entries they inserted and have not
    // yet removed.
    void remove(const Entry &e) { mEntries.erase(std::find(mEntries.begin(), mEntries.end(), e)); }

    // Index of the first entry not below (or above, when upper) the prefix.
    size_t bound(const QByteArray &prefix, bool upper) const
    {
        // Linear scan for the first entry whose key compares at or above the prefix, or strictly
        // above it when upper. When no entry qualifies it returns size(), and expectSame expects
        // an invalid cursor for that case.
        return size_t(std::find_if(mEntries.begin(), mEntries.end(),
                                   [&](const Entry &e) {
                                       const int d = mOrder.compare(e.key, prefix);
                                       return upper ? d > 0 : d >= 0;
                                   })
                      - mEntries.begin());
    }

    // Public so a test can seed it with a file's existing entries and read it as the expected
    // list.
    std::vector<Entry> mEntries;

private:
    KeyOrder mOrder;
};

// An index file in a temporary folder, opened page by page, with one tree per tag.
class CdxTreeFile
{
public:
    // The PageFile gets the CDX page size, header size and change-counter field. The tests that
    // change or damage files open it with true, and the catalogue test opens read-only files with
    // false.
    CdxTreeFile(const QString &path) : mPath(path), mFile(path, CdxFile::kPageSize, CdxFile::kHeaderSize,
                                                          CdxFile::counterField())
    {
        QString reason;
        EXPECT_TRUE(mFile.open(true, &reason)) << reason.toStdString();
        for (const CdxFile::CdxTag &tag : CdxFile::catalogue(mFile)) {
            // Collation order is used only for character tags whose header carries the collation
            // marker. Every other tag, including all tags of foreign files, compares raw bytes.
            const bool collation = tag.ourCollation && tag.info.keyType == 'C';
            mTrees.push_back(std::make_unique<CdxTree>(
                mFile, tag.headerOffset, tag.info,
                KeyOrder(collation ? KeyOrder::Kind::Collation : KeyOrder::Kind::Bytes)));
        }
    }

    // Looks a tree up by tag name with a linear search. On an unknown name it records a test
    // failure and returns the first tree, so the test goes on instead of crashing.
    CdxTree &tree(const QString &name)
    {
        for (auto &tree : mTrees) {
            if (tree->info().name == name)
                return *tree;
        }
        ADD_FAILURE() << "no tag " << name.toStdString();
        return *mTrees.front();
    }

    // Runs a change under the exclusive lock and writes it.
    template<typename Change>
    void change(Change &&doIt)
    {
        // All of doIt's page edits fall under one exclusive lock and reach the file in one flush
        // before the unlock. A failed flush is reported as a test failure, but the lock is still
        // released.
        mFile.lockExclusive();
        doIt();
        QString reason;
        EXPECT_TRUE(mFile.flush(&reason)) << reason.toStdString();
        mFile.unlock();
    }

    PageFile &file() { return mFile; }
    const QString &path() const { return mPath; }

private:
    QString mPath;
    PageFile mFile;
    std::vector<std::unique_ptr<CdxTree>> mTrees;
};

// resize pads with spaces or cuts to length, so padded("K1", 5) gives "K1   " and padded("ABCDEF",
// 4) gives "ABCD".
QByteArray padded(QByteArray key, int length)
{
    key.resize(length, ' ');
    return key;
}

// Strips trailing spaces only, to match keys as the Perl dump reports them: "K1   " becomes "K1",
// and a key of all spaces becomes empty.
QByteArray trimmed(QByteArray key)
{
    while (key.endsWith(' '))
        key.chop(1);
    return key;
}

// Collects every entry from first() forward or from last() backward. A backward walk is reversed
// at the end, so both directions compare against the same ascending list.
std::vector<Entry> walk(TagTree &tree, bool forward)
{
    std::vector<Entry> seen;
    TagTree::Cursor c = forward ? tree.first() : tree.last();
    for (; c.isValid(); forward ? tree.next(c) : tree.previous(c))
        seen.push_back({tree.key(c).toByteArray(), tree.recNo(c)});
    if (!forward)
        std::reverse(seen.begin(), seen.end());
    return seen;
}

// Number of pages from the root down to the first leaf. The grow test expects 0 once every entry
// is removed and 1 when the root itself is a leaf.
size_t depth(TagTree &tree)
{
    return tree.first().path.size();
}

// The tree against the brute force: walks both ways, finds, bounds, and the
// file as the full reader and as Perl read it.
void expectSame(CdxTreeFile &file, TagTree &tree, const BruteForce &brute)
{
    const std::vector<Entry> &want = brute.mEntries;
    EXPECT_EQ(walk(tree, true), want);
    EXPECT_EQ(walk(tree, false), want);

    // Caps the finds at about 400 per check: 4000 entries give step 10, and 5 entries give step 1.
    // The max keeps the step from becoming zero, which would loop forever.
    const size_t step = std::max<size_t>(1, want.size() / 400);
    for (size_t i = 0; i < want.size(); i += step) {
        const TagTree::Cursor c = tree.find(want[i].key, want[i].recNo);
        ASSERT_TRUE(c.isValid()) << want[i].key.toStdString() << " " << want[i].recNo;
        EXPECT_EQ(tree.key(c), want[i].key);
        EXPECT_EQ(tree.recNo(c), want[i].recNo);
    }
    // A key that was never inserted must not be found. It is padded to the tag's key length, as
    // every stored key is.
    EXPECT_FALSE(tree.find(padded("nirgends", tree.info().keyLength), 7).isValid());

    // Fixed probes: empty, "0" below every "K" key, "K1" and "K5" inside the range, and "Z" and
    // "~~" above it. Every tenth sampled key adds its first three characters and its full key as
    // further probes.
    std::vector<QByteArray> prefixes{"", "0", "K", "K1", "K5", "Z", "~~"};
    for (size_t i = 0; i < want.size(); i += step * 10) {
        prefixes.push_back(want[i].key.left(3));
        prefixes.push_back(want[i].key);
    }
    for (const QByteArray &prefix : prefixes) {
        for (const bool upper : {false, true}) {
            const size_t at = brute.bound(prefix, upper);
            const TagTree::Cursor c = upper ? tree.upperBound(prefix) : tree.lowerBound(prefix);
            // The cursor must be invalid exactly when the brute-force bound lies past the last
            // entry, and otherwise must land on the same key and record.
            ASSERT_EQ(c.isValid(), at < want.size()) << prefix.toStdString() << " upper " << upper;
            if (c.isValid()) {
                EXPECT_EQ(tree.key(c), want[at].key) << prefix.toStdString() << " upper " << upper;
                EXPECT_EQ(tree.recNo(c), want[at].recNo) << prefix.toStdString() << " upper " << upper;
            }
        }
    }

    // Rereads the file from disk with the whole-file reader rather than the page cache, so this
    // checks what the flush actually wrote.
    const IndexContent back = CdxFile::read(file.path());
    ASSERT_EQ(back.status, IndexContent::Ok) << back.reason.toStdString();
    const TagKeys &tag = tagNamed(back.tags, tree.info().name);
    std::vector<Entry> read;
    for (qsizetype i = 0; i < tag.count(); ++i)
        read.push_back({tag.key(i).toByteArray(), tag.recNos[size_t(i)]});
    EXPECT_EQ(read, want);

    // The Perl dump reports keys without trailing spaces, so the expected list is trimmed while
    // keeping the tree's order.
    std::vector<std::pair<QByteArray, quint32>> perlWant;
    for (const Entry &e : want)
        perlWant.emplace_back(trimmed(e.key), e.recNo);
    const PerlIndexDump perl = perlIndexDump(file.path());
    const auto it = perl.entries.find(tree.info().name);
    ASSERT_NE(it, perl.entries.end());
    EXPECT_EQ(it->second, perlWant);
}

// Every leaf of the tag on file is byte for byte what encoding its entries
// in one go writes, however many changes were encoded onto it piece by piece.
void expectLeavesAsEncodedWhole(CdxTreeFile &file, TagTree &tree)
{
    // Walking every entry and keeping the last path element's page offset yields each distinct
    // leaf once.
    std::set<quint32> leaves;
    for (TagTree::Cursor c = tree.first(); c.isValid(); tree.next(c))
        leaves.insert(c.path.back().first);
    QFile f(file.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const int keyLength = tree.info().keyLength;
    const char pad = xbase::cdx::padByte(tree.info().keyType);
    for (const quint32 offset : leaves) {
        const char *page = bytes.constData() + offset;
        const auto *u = reinterpret_cast<const uchar *>(page);
        QByteArray previous, keys;
        std::vector<quint32> recNos;
        bool padStored = false;
        // Decodes the stored leaf into its concatenated keys, its record numbers, and whether pad
        // bytes were stored.
        xbase::cdx::decodeLeaf(page, offset, keyLength, pad, previous, keys, recNos, &padStored);
        // Builds the encoder format from the leaf's own header bytes at 14, 20, 21 and 23, so that
        // only the packing of entries is compared, not the choice of layout.
        const xbase::cdx::LeafFormat format{u[20], u[21], u[23], qFromLittleEndian<quint32>(u + 14), padStored};
        char whole[xbase::cdx::kPage];
        xbase::cdx::LeafEncoder encoder(whole, keyLength, pad, format);
        for (size_t i = 0; i < recNos.size(); ++i)
            ASSERT_TRUE(encoder.add(QByteArrayView(keys.constData() + qsizetype(i) * keyLength, keyLength), recNos[i]));
        // finish gets the stored page's own values at 0, 4 and 8, so those header fields match by
        // construction.
        encoder.finish(qFromLittleEndian<quint16>(u), qFromLittleEndian<quint32>(u + 4),
                       qFromLittleEndian<quint32>(u + 8));
        // Compares in hex, so a mismatch prints the differing bytes readably.
        ASSERT_EQ(QByteArray(whole, xbase::cdx::kPage).toHex(), QByteArray(page, xbase::cdx::kPage).toHex())
            << "leaf at " << offset;
    }
}

enum class Pattern { Ascending, Descending, Random, Duplicates, WideRecords };

struct GrowCase
{
    const char *name;
    Pattern pattern;
    int count;
    int keyLength;
    // Smallest depth the tree must reach once every entry is in, which proves that splits took
    // place.
    size_t minDepth;
};

// Lets gtest print the case by its name.
void PrintTo(const GrowCase &c, std::ostream *os)
{
    *os << c.name;
}

std::vector<Entry> makeEntries(const GrowCase &c)
{
    std::vector<Entry> entries;
    // A fixed seed, so every run builds the same keys.
    std::mt19937 random(5);
    for (int i = 0; i < c.count; ++i) {
        QByteArray key;
        quint32 recNo = quint32(i + 1);
        switch (c.pattern) {
        case Pattern::Ascending:
            key = "K" + QByteArray::number(100000 + i);
            break;
        case Pattern::Descending:
            key = "K" + QByteArray::number(100000 + c.count - i);
            break;
        case Pattern::Random:
            // Five-digit numbers from 10000 to 99999, with " X" inserted on every third key and
            // "Y" at the end, so keys vary in length and may repeat.
            key = "K" + QByteArray::number(random() % 90000 + 10000) + (i % 3 ? "" : " X") + "Y";
            break;
        case Pattern::Duplicates:
            key = "K" + QByteArray::number(random() % 7);
            recNo = quint32(random() % 5000 + 1); // equal keys come in any record order
            break;
        case Pattern::WideRecords:
            key = "K" + QByteArray::number(random() % 500);
            // The first half takes record numbers 1 upward, and the second half takes random ones
            // up to 0x7FFFFFFF. Leaves therefore must hold record numbers far larger than the
            // entry count.
            recNo = i < c.count / 2 ? quint32(i + 1) : quint32(random() % 0x7FFFFFFF + 1);
            break;
        }
        entries.push_back({padded(key, c.keyLength), recNo});
    }
    // Entries are unique by key and record.
    std::vector<Entry> unique;
    // Keeps the first of any repeated (key, record) pair and preserves insertion order, so the
    // tree and the brute force get the same set. The quadratic search is fine for at most 4000
    // entries.
    for (const Entry &e : entries) {
        if (std::find(unique.begin(), unique.end(), e) == unique.end())
            unique.push_back(e);
    }
    return unique;
}

class CdxTreeGrowTest : public ::testing::TestWithParam<GrowCase>
{
protected:
    QTemporaryDir mDir;
};

// Keys inserted into an empty tag, then removed at random down to nothing:
// after each phase the tree, the full reader and Perl agree with the brute
// force, and the leaves are what encoding them whole gives.
TEST_P(CdxTreeGrowTest, InsertsAndRemovesLikeTheBruteForce)
{
    const GrowCase &c = GetParam();
    const QString path = mDir.filePath("T.CDX");
    // A second tag that is never touched, with "A" stored twice. The end of the test checks that
    // its pages were left alone.
    const TagKeys other = textTag("OTHER", "NAME", 12, {"B", "A", "C", "A"});
    ASSERT_TRUE(CdxFile::write(path, {textTag("KEYS", "KEY", c.keyLength, {}), other}));

    CdxTreeFile file(path);
    CdxTree &tree = file.tree("KEYS");
    // The file was written here, so its character tag carries the marker and uses collation order.
    EXPECT_EQ(tree.order().kind(), KeyOrder::Kind::Collation);
    BruteForce brute(tree.order());
    // The empty tag is checked first: no entries, every bound invalid, and the reread tag empty.
    expectSame(file, tree, brute);

    const std::vector<Entry> entries = makeEntries(c);
    file.change([&] {
        for (const Entry &e : entries) {
            tree.insert(e.key, e.recNo);
            brute.insert(e);
        }
    });
    expectSame(file, tree, brute);
    expectLeavesAsEncodedWhole(file, tree);
    EXPECT_GE(depth(tree), c.minDepth);

    std::vector<Entry> order = entries;
    // A different seed from the key generator, so removal order bears no relation to insertion
    // order.
    std::shuffle(order.begin(), order.end(), std::mt19937(11));
    const size_t half = order.size() / 2;
    file.change([&] {
        for (size_t i = 0; i < half; ++i) {
            EXPECT_TRUE(tree.remove(order[i].key, order[i].recNo));
            brute.remove(order[i]);
        }
        // Removing an entry a second time must report false and change nothing.
        EXPECT_FALSE(tree.remove(order[0].key, order[0].recNo)) << "removed twice";
    });
    expectSame(file, tree, brute);
    expectLeavesAsEncodedWhole(file, tree);

    file.change([&] {
        for (size_t i = half; i < order.size(); ++i) {
            EXPECT_TRUE(tree.remove(order[i].key, order[i].recNo));
            brute.remove(order[i]);
        }
    });
    expectSame(file, tree, brute);
    // After every entry is gone, the tree has no first entry and depth 0.
    EXPECT_FALSE(tree.first().isValid());
    EXPECT_EQ(depth(tree), 0u);

    // The other tag's pages were left alone.
    const IndexContent back = CdxFile::read(path);
    EXPECT_EQ(tagNamed(back.tags, "OTHER").keys, other.keys);
    EXPECT_EQ(tagNamed(back.tags, "OTHER").recNos, other.recNos);
}

// Few puts 5 short keys in a single root leaf of depth 1. LongKeys puts 300 keys of 240 bytes into
// a tree at least 4 deep, because few such keys fit per page.
INSTANTIATE_TEST_SUITE_P(
    Cases, CdxTreeGrowTest,
    ::testing::Values(GrowCase{"Ascending", Pattern::Ascending, 4000, 30, 3},
                      GrowCase{"Descending", Pattern::Descending, 4000, 30, 3},
                      GrowCase{"Random", Pattern::Random, 4000, 30, 3},
                      GrowCase{"Duplicates", Pattern::Duplicates, 3000, 20, 2},
                      GrowCase{"WideRecords", Pattern::WideRecords, 2000, 10, 2},
                      GrowCase{"LongKeys", Pattern::Random, 300, 240, 4},
                      GrowCase{"Few", Pattern::Random, 5, 10, 1}),
    [](const ::testing::TestParamInfo<GrowCase> &info) { return std::string(info.param.name); });

// Keys of a 200-character field leave room for two entries on an interior
// page. However the keys come (rising, falling, at random, or in rising runs
// of several interleaved kinds, as project names come), the tree grows about
// as deep as a full binary tree over its leaves, far from the depth that
// counts as damage, and holds what the brute force holds.
struct LongKeys
{
    const char *name;
    // Generator for the i-th key. Random cases draw from the shared engine, and the others ignore
    // it.
    QByteArray (*key)(int i, std::mt19937 &random);
};

void PrintTo(const LongKeys &c, std::ostream *os)
{
    *os << c.name;
}

class CdxTreeLongKeysTest : public ::testing::TestWithParam<LongKeys>
{
protected:
    QTemporaryDir mDir;
};

TEST_P(CdxTreeLongKeysTest, StayAsShallowAsABinaryTree)
{
    // 10000 keys in ten changes of 1000, each under its own lock, with the depth checked after
    // every change.
    constexpr int kKeyLength = 200;
    constexpr int kCount = 10000;
    const QString path = mDir.filePath("L.CDX");
    ASSERT_TRUE(CdxFile::write(path, {textTag("NAME", "NAME", kKeyLength, {})}));
    CdxTreeFile file(path);
    CdxTree &tree = file.tree("NAME");
    std::vector<Entry> entries;
    std::mt19937 random(3);
    for (int done = 0; done < kCount; done += 1000) {
        file.change([&] {
            for (int i = done; i < done + 1000; ++i) {
                entries.push_back({padded(GetParam().key(i, random), kKeyLength), quint32(i + 1)});
                tree.insert(entries.back().key, entries.back().recNo);
            }
        });
        std::set<quint32> leaves;
        for (TagTree::Cursor c = tree.first(); c.isValid(); tree.next(c))
            leaves.insert(c.path.back().first);
        // Smallest d with 2^(d-1) at or above the leaf count. For 100 leaves, 64 is too few and
        // 128 is enough, so d is 8, and the limit is 8 + 8/3 + 1 = 11.
        size_t binaryDepth = 1;
        while ((size_t(1) << (binaryDepth - 1)) < leaves.size())
            ++binaryDepth;
        ASSERT_LE(depth(tree), binaryDepth + binaryDepth / 3 + 1)
            << leaves.size() << " leaves after " << done + 1000;
    }
    // Record numbers are unique, so sorting by the tree's order gives one definite expected
    // sequence.
    std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        return tree.order().compare(a.key, a.recNo, b.key, b.recNo) < 0;
    });
    EXPECT_EQ(walk(tree, true), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, CdxTreeLongKeysTest,
    ::testing::Values(
        LongKeys{"Rising", [](int i, std::mt19937 &) { return "PLAN " + QByteArray::number(100000 + i); }},
        LongKeys{"Falling", [](int i, std::mt19937 &) { return "PLAN " + QByteArray::number(900000 - i); }},
        LongKeys{"Random",
                 [](int, std::mt19937 &random) { return "PLAN " + QByteArray::number(quint32(random()) % 1000000); }},
        LongKeys{"InterleavedRuns",
                 [](int i, std::mt19937 &) {
                     // The four prefixes rotate, so consecutive inserts alternate between four
                     // separately rising runs.
                     static const char *const kinds[] = {"BEBAUUNGSPLAN NR. ", "B-PLAN ", "SATZUNG ", "FNP-AENDERUNG "};
                     return kinds[i % 4] + QByteArray::number(i);
                 }}),
    [](const ::testing::TestParamInfo<LongKeys> &info) { return std::string(info.param.name); });

// One change touches the leaf and at most the pages above it, never the rest of the file.
TEST(CdxTreeChange, DirtiesOnlyThePagesOnItsPath)
{
    QTemporaryDir dir;
    std::vector<QByteArray> keys;
    // 5000 even-numbered keys from K100000 to K109998, leaving odd numbers free to insert between
    // them.
    for (int i = 0; i < 5000; ++i)
        keys.push_back("K" + QByteArray::number(100000 + i * 2));
    const QString path = dir.filePath("T.CDX");
    ASSERT_TRUE(CdxFile::write(path, {textTag("KEYS", "KEY", 20, keys)}));
    CdxTreeFile file(path);
    CdxTree &tree = file.tree("KEYS");
    const size_t levels = depth(tree);
    // At least one interior level is needed, or the splitting steps would not climb above a leaf.
    ASSERT_GE(levels, 2u);

    struct Step
    {
        const char *what;
        std::function<void()> change;
        // Upper bound on the pages the step may dirty before its flush.
        size_t maxPages;
    };
    // The writer fills its pages: the first insert splits on every level at most.
    const std::vector<Step> steps{
        {"insert that splits", [&] { tree.insert(padded("K100001", 20), 9001); }, 3 * levels + 2},
        {"insert inside a leaf", [&] { tree.insert(padded("K100003", 20), 9002); }, 1},
        {"remove inside a leaf", [&] { EXPECT_TRUE(tree.remove(padded("K100002", 20), 2)); }, 1},
        {"remove what is not there", [&] { EXPECT_FALSE(tree.remove(padded("K100002", 20), 2)); }, 0},
        {"insert after the last key", [&] { tree.insert(padded("K999999", 20), 9003); }, 3 * levels + 2},
    };
    for (const Step &step : steps) {
        file.file().lockExclusive();
        step.change();
        // Dirty pages are counted before the flush, which writes them. The failed remove must
        // dirty none at all.
        EXPECT_LE(file.file().dirtyPages().size(), step.maxPages) << step.what;
        file.file().flush();
        file.file().unlock();
    }
}

// A copy of an index written by another program, under the test data folder.
struct RealFile
{
    const char *name;
    const char *path;
    size_t tagsPerlReads; // tags Perl reads as the full reader does
};

void PrintTo(const RealFile &f, std::ostream *os)
{
    *os << f.name;
}

class CdxTreeRealFileTest : public ::testing::TestWithParam<RealFile>
{
protected:
    QTemporaryDir mDir;
};

// Copies each stored key and record number of a fully read tag, in the file's order.
std::vector<Entry> entriesOf(const TagKeys &tag)
{
    std::vector<Entry> entries;
    for (qsizetype i = 0; i < tag.count(); ++i)
        entries.push_back({tag.key(i).toByteArray(), tag.recNos[size_t(i)]});
    return entries;
}

std::vector<std::pair<QByteArray, quint32>> trimmedEntries(const std::vector<Entry> &entries)
{
    std::vector<std::pair<QByteArray, quint32>> result;
    for (const Entry &e : entries)
        result.emplace_back(trimmed(e.key), e.recNo);
    return result;
}

// Files of other programs: the tree walks them in their own order, and keys
// put in and taken out show in the full reader and in Perl as in the brute force.
TEST_P(CdxTreeRealFileTest, WalksAndChangesInTheFilesOrder)
{
    const QString path = mDir.filePath("COPY.CDX");
    // The copy may keep the source file's permissions, so owner read and write is set before the
    // tree opens it for change.
    ASSERT_TRUE(QFile::copy(dataFile(GetParam().path), path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const IndexContent original = CdxFile::read(path);
    ASSERT_EQ(original.status, IndexContent::Ok) << original.reason.toStdString();
    const PerlIndexDump perlBefore = perlIndexDump(path);

    CdxTreeFile file(path);
    std::map<QString, BruteForce> brutes;
    for (const TagKeys &tag : original.tags) {
        CdxTree &tree = file.tree(tag.info.name);
        EXPECT_EQ(tree.order().kind(), KeyOrder::Kind::Bytes) << "no marker in a foreign file";
        EXPECT_EQ(walk(tree, true), entriesOf(tag)) << tag.info.name.toStdString();
        EXPECT_EQ(walk(tree, false), entriesOf(tag)) << tag.info.name.toStdString();
        BruteForce brute(tree.order());
        // The brute force starts from the file's own entries, in the order the file holds them.
        brute.mEntries = entriesOf(tag);
        brutes.emplace(tag.info.name, brute);
    }

    file.change([&] {
        for (const TagKeys &tag : original.tags) {
            CdxTree &tree = file.tree(tag.info.name);
            BruteForce &brute = brutes.at(tag.info.name);
            const int length = tag.info.keyLength;
            // New keys below, amid and above the file's keys; entries from the start, middle and end go.
            for (const Entry &e : {Entry{padded("!NEU", length).left(length), 9001},
                                   Entry{padded("MNEU", length).left(length), 9002},
                                   Entry{QByteArray(length, char(0xFE)), 9003}}) {
                tree.insert(e.key, e.recNo);
                brute.insert(e);
            }
            const std::vector<Entry> old = entriesOf(tag);
            // Removes the entries at positions 0, middle and last. An empty tag gives 0, 0 and a
            // wrapped huge index, all skipped by the size test. With one entry, all three
            // positions are the same, so after the first removal the others are skipped because
            // the brute force no longer holds that entry.
            for (const size_t at : {size_t(0), old.size() / 2, old.size() - 1}) {
                if (at >= old.size() || std::find(brute.mEntries.begin(), brute.mEntries.end(), old[at])
                                            == brute.mEntries.end())
                    continue;
                EXPECT_TRUE(tree.remove(old[at].key, old[at].recNo)) << tag.info.name.toStdString();
                brute.remove(old[at]);
            }
        }
    });

    const IndexContent back = CdxFile::read(path);
    ASSERT_EQ(back.status, IndexContent::Ok) << back.reason.toStdString();
    const PerlIndexDump perlAfter = perlIndexDump(path);
    size_t perlChecked = 0;
    for (const TagKeys &tag : original.tags) {
        const QString &name = tag.info.name;
        const std::vector<Entry> &want = brutes.at(name).mEntries;
        EXPECT_EQ(walk(file.tree(name), true), want) << name.toStdString();
        EXPECT_EQ(walk(file.tree(name), false), want) << name.toStdString();
        EXPECT_EQ(entriesOf(tagNamed(back.tags, name)), want) << name.toStdString();
        // Perl is asked only about tags it read like the full reader before.
        const auto before = perlBefore.entries.find(name);
        // Only tags that Perl read the same as the whole-file reader before the change are
        // compared afterwards, and the count of such tags must match the case's tagsPerlReads.
        if (before != perlBefore.entries.end() && before->second == trimmedEntries(entriesOf(tag))) {
            EXPECT_EQ(perlAfter.entries.at(name), trimmedEntries(want)) << name.toStdString();
            ++perlChecked;
        }
    }
    EXPECT_EQ(perlChecked, GetParam().tagsPerlReads);
}

INSTANTIATE_TEST_SUITE_P(Files, CdxTreeRealFileTest,
                         ::testing::Values(RealFile{"Rooms", "dbd-xbase/rooms.cdx", 5},
                                           RealFile{"Calls", "ruby-dbf/foxprodb/calls.CDX", 1},
                                           RealFile{"Contacts", "ruby-dbf/foxprodb/contacts.CDX", 2}),
                         [](const ::testing::TestParamInfo<RealFile> &info) { return std::string(info.param.name); });

// ---- damaged pages ----

quint32 le32(const QByteArray &d, int at)
{
    // Reads a little-endian 32-bit value starting at byte at.
    return quint32(quint8(d[at])) | quint32(quint8(d[at + 1])) << 8 | quint32(quint8(d[at + 2])) << 16
           | quint32(quint8(d[at + 3])) << 24;
}

// Writes value big-endian, the byte order firstLeaf reads child pointers in.
void putBe32(QByteArray &d, int at, quint32 value)
{
    for (int b = 0; b < 4; ++b)
        d[at + b] = char((value >> (8 * (3 - b))) & 0xFF);
}

// The test file: one tag NAME (key length 10) whose header is at 1024, with a
// root interior node over several leaves.
constexpr int kTagHeader = 1024;
// The tag header begins with the root page's offset as a little-endian 32-bit value.
int rootOf(const QByteArray &d) { return int(le32(d, kTagHeader)); }
// Offset of the first interior entry's child pointer: 12 bytes into the root, past a 10-byte key
// and 4 more bytes.
int firstChildEntry(const QByteArray &d) { return rootOf(d) + 12 + 10 + 4; }
int firstLeaf(const QByteArray &d)
{
    // Reads that child pointer big-endian, giving the first leaf's page offset.
    return int(quint32(quint8(d[firstChildEntry(d)])) << 24 | quint32(quint8(d[firstChildEntry(d) + 1])) << 16
               | quint32(quint8(d[firstChildEntry(d) + 2])) << 8 | quint32(quint8(d[firstChildEntry(d) + 3])));
}

class CdxTreeDamageTest : public ::testing::TestWithParam<Damage>
{
protected:
    QTemporaryDir mDir;
};

void PrintTo(const Damage &d, std::ostream *os)
{
    *os << d.what;
}

// Reads every page of the tag: walks both ways, seeks and changes.
void useEverything(CdxTree &tree)
{
    // Two walks, a seek and an insert of a key at the end reach every page and the write path, so
    // damage anywhere in the tag must surface.
    walk(tree, true);
    walk(tree, false);
    tree.lowerBound("M");
    tree.insert(padded("ZZ", 10), 1);
}

TEST_P(CdxTreeDamageTest, RaisesDamage)
{
    std::vector<QByteArray> keys;
    std::mt19937 random(8);
    // 800 random keys, enough that the root becomes an interior node. The check below relies on
    // this.
    for (int i = 0; i < 800; ++i)
        keys.push_back("N" + QByteArray::number(random() % 100000));
    const QString path = mDir.filePath("D.CDX");
    ASSERT_TRUE(CdxFile::write(path, {textTag("NAME", "NAME", 10, keys)}));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The child-pointer damages assume an interior root; with a root leaf, firstChildEntry
        // would point into leaf data.
        ASSERT_EQ(quint8(bytes[rootOf(bytes)]) & 2, 0) << "the root is an interior node";
    }
    damageFile(path, GetParam());

    PageFile file(path, CdxFile::kPageSize, CdxFile::kHeaderSize, CdxFile::counterField());
    ASSERT_TRUE(file.open(true));
    file.lockExclusive();
    // The catalogue, the tree's construction or its use may raise Damage; any one of them
    // satisfies the check.
    EXPECT_THROW(
        {
            const std::vector<CdxFile::CdxTag> tags = CdxFile::catalogue(file);
            ASSERT_EQ(tags.size(), 1u);
            CdxTree tree(file, tags[0].headerOffset, tags[0].info, KeyOrder());
            useEverything(tree);
        },
        xbase::indexio::Damage)
        << GetParam().what;
    // Drops whatever pages the partial insert changed, so nothing from the damaged run is flushed.
    file.discardChanges();
    file.unlock();
}

// Each case damages one field of an otherwise sound file. 0x7FFFFE00 is a page-aligned offset far
// past the end, so only the bounds check can catch it. Cases are named by index, since their
// descriptions contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CdxTreeDamageTest,
    ::testing::Values(
        Damage{"root outside", [](QByteArray &d) { put32(d, kTagHeader, 0x7FFFFE00); }},
        Damage{"root in the header", [](QByteArray &d) { put32(d, kTagHeader, 512); }},
        Damage{"child outside", [](QByteArray &d) { putBe32(d, firstChildEntry(d), 0x7FFFFE00); }},
        Damage{"child unaligned", [](QByteArray &d) { putBe32(d, firstChildEntry(d), quint32(firstLeaf(d) + 3)); }},
        Damage{"child is its parent", [](QByteArray &d) { putBe32(d, firstChildEntry(d), quint32(rootOf(d))); }},
        Damage{"interior count", [](QByteArray &d) { put16(d, rootOf(d) + 2, 0xFFFF); }},
        Damage{"leaf count", [](QByteArray &d) { put16(d, firstLeaf(d) + 2, 0xFFFF); }},
        Damage{"leaf entry size", [](QByteArray &d) { d[firstLeaf(d) + 23] = 20; }},
        Damage{"leaf key bytes", [](QByteArray &d) { d[firstLeaf(d) + 21] = 0; d[firstLeaf(d) + 22] = 0; }},
        Damage{"leaf sibling", [](QByteArray &d) { put32(d, firstLeaf(d) + 8, quint32(firstLeaf(d))); }},
        Damage{"tag header outside", [](QByteArray &d) {
            // the directory's only entry holds the header offset in its packed record number
            const int directory = int(le32(d, 0));
            // Setting these bytes high makes the packed offset point far past the end of the file.
            d[directory + 24] = char(0xFF);
            d[directory + 25] = char(0x7F);
        }},
        Damage{"directory not compound", [](QByteArray &d) { d[14] = 0x20; }}),
    [](const ::testing::TestParamInfo<Damage> &info) { return std::to_string(info.index); });

// Random bytes over a real file: reading and changing end in Damage or work, never crash or hang.
TEST(CdxTreeDamage, SurvivesRandomDamage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("F.CDX");
    // Runs the body on 200 randomly damaged copies of a real file written to path.
    forEachRandomDamage(dataFile("dbd-xbase/rooms.cdx"), path, 200, [&] {
        PageFile file(path, CdxFile::kPageSize, CdxFile::kHeaderSize, CdxFile::counterField());
        ASSERT_TRUE(file.open(true));
        file.lockExclusive();
        try {
            for (const CdxFile::CdxTag &tag : CdxFile::catalogue(file)) {
                CdxTree tree(file, tag.headerOffset, tag.info, KeyOrder());
                int steps = 0;
                // The step cap turns a sibling chain that loops back on itself into a bounded
                // loop, so the test fails rather than hangs.
                for (TagTree::Cursor c = tree.first(); c.isValid() && steps < 100000; tree.next(c), ++steps)
                    tree.key(c);
                // Inserting and then removing the same entry exercises both write paths. Their
                // results are ignored, since on damaged pages either may fail.
                tree.insert(QByteArray(tag.info.keyLength, 'Q'), 5);
                tree.remove(QByteArray(tag.info.keyLength, 'Q'), 5);
            }
        } catch (const xbase::indexio::Damage &) {
        }
        // Damage is the only accepted exception; any other propagates and fails the test. Changes
        // are discarded, so the next damaged copy starts from its own bytes.
        file.discardChanges();
        file.unlock();
    });
}

// ---- catalogue and image ----

// The catalogue read through the page cache says what the whole-file reader says,
// and whether the tag headers carry our collation marker.
TEST(CdxCatalogue, AgreesWithTheFullReader)
{
    QTemporaryDir dir;
    const QString ours = dir.filePath("OURS.CDX");
    // ZWEI, which has condition "A=1", is made before EINS, so matching by index also checks that
    // both readers keep creation order.
    ASSERT_TRUE(CdxFile::write(ours, {textTag("ZWEI", "B", 8, {"x"}, "A=1"), textTag("EINS", "A", 4, {})}));
    struct Case
    {
        QString path;
        bool marker;
    };
    for (const Case &c : {Case{ours, true}, Case{dataFile("dbd-xbase/rooms.cdx"), false},
                          Case{dataFile("ruby-dbf/foxprodb/contacts.CDX"), false}}) {
        const IndexContent full = CdxFile::read(c.path, CdxFile::ReadMode::Catalogue);
        ASSERT_EQ(full.status, IndexContent::Ok) << c.path.toStdString();
        PageFile file(c.path, CdxFile::kPageSize, CdxFile::kHeaderSize, CdxFile::counterField());
        ASSERT_TRUE(file.open(false));
        const std::vector<CdxFile::CdxTag> tags = CdxFile::catalogue(file);
        ASSERT_EQ(tags.size(), full.tags.size()) << c.path.toStdString();
        for (size_t t = 0; t < tags.size(); ++t) {
            const xbase::TagInfo &a = tags[t].info, &b = full.tags[t].info;
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.keyExpression, b.keyExpression);
            EXPECT_EQ(a.condition, b.condition);
            EXPECT_EQ(a.keyLength, b.keyLength);
            EXPECT_EQ(a.unique, b.unique);
            EXPECT_EQ(a.descending, b.descending);
            EXPECT_EQ(tags[t].ourCollation, c.marker) << a.name.toStdString();
            // Tag headers lie on page boundaries.
            EXPECT_EQ(tags[t].headerOffset % CdxFile::kPageSize, 0u);
        }
    }
}

// write() is the image and nothing else; a tag the format cannot hold gives a reason and no image.
TEST(CdxImage, IsWhatWriteWrites)
{
    QTemporaryDir dir;
    const std::vector<TagKeys> tags{textTag("NAME", "NAME", 10, {"B", "A"}), textTag("LEER", "X", 4, {})};
    QByteArray image;
    QString error;
    ASSERT_TRUE(CdxFile::buildImage(tags, 7, &image, &error)) << error.toStdString();
    // The same tags and the same 7 go to both calls, so the written file must equal the built
    // image byte for byte.
    ASSERT_TRUE(CdxFile::write(dir.filePath("W.CDX"), tags, 7));
    QFile written(dir.filePath("W.CDX"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), image);
    // The eight bytes at 470 must be the marker text including its terminating zero byte.
    EXPECT_EQ(image.mid(470, 8), QByteArray("KVCOLL1\0", 8)) << "marker in the directory header";

    QByteArray none;
    // A twelve-character tag name is refused, and the call must leave the output image empty and
    // set the error.
    EXPECT_FALSE(CdxFile::buildImage({textTag("VIEL_ZU_LANG", "X", 4, {})}, 0, &none, &error));
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
