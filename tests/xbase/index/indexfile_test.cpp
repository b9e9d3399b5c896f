#include "fakerecord.h"

#include "xbase/index/indexfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace xbase;

namespace {

const FakeRecord &fields()
{
    static const FakeRecord record({{"CODE_NR", {'C', 20, 0}, QString()}, {"OBJ_ID", {'C', 10, 0}, QString()}});
    return record;
}

std::unique_ptr<IndexOrder> order(const char *name, const char *key)
{
    TagInfo info;
    info.name = name;
    info.keyExpression = key;
    return std::make_unique<IndexOrder>(info, fields(), IndexFormat::Cdx);
}

// An index file with the order CODE_NR over keys "K<n>" of records 1..count.
void buildCodes(IndexFile &file, int count)
{
    std::vector<std::unique_ptr<IndexOrder>> orders;
    orders.push_back(order("CODE_NR", "CODE_NR"));
    TagKeys keys;
    keys.info = orders.front()->info();
    for (int n = 1; n <= count; ++n) {
        keys.keys += QByteArray("K" + QByteArray::number(n)).leftJustified(20);
        keys.recNos.push_back(quint32(n));
    }
    QString error;
    ASSERT_TRUE(file.build(std::move(orders), {keys}, false, &error)) << error.toStdString();
}

QByteArray code(const char *text)
{
    return QByteArray(text).leftJustified(20);
}

std::vector<QString> names(const IndexFile &file)
{
    std::vector<QString> result;
    for (const auto &o : file.orders())
        result.push_back(o->info().name);
    return result;
}

qsizetype countOf(IndexFile &file)
{
    return file.read([&] {
        qsizetype n = 0;
        TagTree &tree = *file.orders().front()->tree();
        for (TagTree::Cursor at = tree.first(); at.isValid(); tree.next(at))
            ++n;
        return n;
    });
}

// Opening reads the catalogue: tags in creation order, with their expressions.
TEST(IndexFile, OpensWithTheTagsInCreationOrder)
{
    QTemporaryDir dir;
    IndexFile file(dir.filePath("FL_A.CDX"), "FL_A.CDX", IndexFormat::Cdx);
    std::vector<std::unique_ptr<IndexOrder>> orders;
    orders.push_back(order("OBJ_ID", "UPPER(OBJ_ID)"));
    orders.push_back(order("CODE_NR", "CODE_NR"));
    std::vector<TagKeys> keys(2);
    for (size_t i = 0; i < 2; ++i)
        keys[i].info = orders[i]->info();
    QString error;
    ASSERT_TRUE(file.build(std::move(orders), keys, false, &error)) << error.toStdString();
    EXPECT_EQ(names(file), (std::vector<QString>{"OBJ_ID", "CODE_NR"}));

    IndexFile again(dir.filePath("FL_A.CDX"), "FL_A.CDX", IndexFormat::Cdx);
    const IndexFile::Catalogue catalogue = again.open(true);
    ASSERT_EQ(catalogue.status, IndexContent::Ok) << catalogue.reason.toStdString();
    ASSERT_EQ(catalogue.tags.size(), 2u);
    EXPECT_EQ(catalogue.tags[0].info.name, "OBJ_ID");
    EXPECT_EQ(catalogue.tags[0].info.keyExpression, "UPPER(OBJ_ID)");
    EXPECT_EQ(catalogue.tags[1].info.name, "CODE_NR");
    EXPECT_TRUE(catalogue.tags[1].ourCollation);

    IndexFile missing(dir.filePath("NONE.CDX"), "NONE.CDX", IndexFormat::Cdx);
    EXPECT_EQ(missing.open(true).status, IndexContent::Missing);
}

// Two objects on one file stand for two processes: a change of one reaches
// the other through the counter, which drops the pages it had read.
TEST(IndexFile, ChangesReachAnotherProcessThroughTheCounter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("T.CDX");
    IndexFile first(path, "T.CDX", IndexFormat::Cdx);
    buildCodes(first, 300);

    IndexFile second(path, "T.CDX", IndexFormat::Cdx);
    const IndexFile::Catalogue catalogue = second.open(true);
    std::vector<std::unique_ptr<IndexOrder>> orders;
    orders.push_back(order("CODE_NR", "CODE_NR"));
    second.adopt(catalogue, std::move(orders));
    EXPECT_EQ(countOf(second), 300);
    const quint64 serial = second.serial();
    const quint32 counter = second.pages()->knownCounter();

    first.beginChange();
    first.orders().front()->tree()->insert(code("K0"), 301);
    ASSERT_TRUE(first.endChange(nullptr));
    EXPECT_EQ(second.pages()->fileCounter(), counter + 1);
    EXPECT_EQ(countOf(second), 301);
    EXPECT_NE(second.serial(), serial);

    // A change that touches one leaf writes that leaf, the header and nothing else.
    const quint64 before = PageFile::bytesWrittenTotal();
    second.beginChange();
    ASSERT_TRUE(second.orders().front()->tree()->remove(code("K150"), 150));
    ASSERT_TRUE(second.endChange(nullptr));
    EXPECT_LE(PageFile::bytesWrittenTotal() - before, quint64(4 * 512));
    EXPECT_EQ(countOf(first), 300);
}

// A writer that died after noting its record, before its pages were
// written, leaves the record for the next one; one that died after the page
// images were in the journal leaves the images, which the next one writes.
TEST(IndexFile, JournalTellsTheNextWriterWhatADeadOneLeft)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("T.CDX");
    {
        IndexFile dying(path, "T.CDX", IndexFormat::Cdx);
        buildCodes(dying, 50);
        dying.beginChange();
        ASSERT_TRUE(dying.journal().noteRecord(7, QByteArray("old bytes")));
        // dies here: the descriptor closes, its lock goes
    }
    IndexFile next(path, "T.CDX", IndexFormat::Cdx);
    std::vector<std::unique_ptr<IndexOrder>> orders;
    orders.push_back(order("CODE_NR", "CODE_NR"));
    next.adopt(next.open(true), std::move(orders));
    std::optional<IndexJournal::Pending> pending = next.beginChange();
    ASSERT_TRUE(pending.has_value());
    ASSERT_EQ(pending->records.size(), 1u);
    EXPECT_EQ(pending->records[0].first, 7u);
    EXPECT_EQ(pending->records[0].second, "old bytes");
    EXPECT_TRUE(pending->pages.empty());
    ASSERT_TRUE(next.endChange(nullptr));

    // Journal written, pages not: the images come back from the journal.
    {
        IndexFile dying(path, "T.CDX", IndexFormat::Cdx);
        std::vector<std::unique_ptr<IndexOrder>> mine;
        mine.push_back(order("CODE_NR", "CODE_NR"));
        dying.adopt(dying.open(true), std::move(mine));
        dying.beginChange();
        dying.orders().front()->tree()->insert(code("K99"), 99);
        dying.pages()->setCounter(dying.pages()->knownCounter() + 1);
        ASSERT_TRUE(dying.journal().commitPages(dying.pages()->dirtyPages()));
        dying.pages()->discardChanges();
    }
    EXPECT_EQ(countOf(next), 50);
    pending = next.beginChange();
    ASSERT_TRUE(pending.has_value());
    EXPECT_FALSE(pending->pages.empty());
    ASSERT_TRUE(next.restorePages(pending->pages, nullptr));
    ASSERT_TRUE(next.endChange(nullptr));
    EXPECT_EQ(countOf(next), 51);
    EXPECT_FALSE(next.beginChange().has_value());
    next.endChange(nullptr);
}

// A damaged journal is reported, not read.
TEST(IndexFile, DamagedJournalIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("T.CDX");
    IndexFile file(path, "T.CDX", IndexFormat::Cdx);
    buildCodes(file, 5);
    QFile journal(path + ".jnl");
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write(QByteArray("KVIXJNL1") + QByteArray("\x01\0\0\0\x09\0\0\0\xff\xff\0\0\0\0\0\0", 16)
                  + QByteArray(8, '\0'));
    journal.close();
    EXPECT_THROW(file.beginChange(), indexio::Damage);
    EXPECT_FALSE(file.isChanging());
}

} // namespace
