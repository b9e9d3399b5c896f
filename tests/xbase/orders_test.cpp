// Orders attached to tables: index files opened, built and rebuilt, and keys
// kept up to date by every write of every handle.

#include "orderfixture.h"

#include "xbase/index/cdxfile.h"
#include "xbase/index/ntxfile.h"

#include <QFile>
#include <QFileInfo>

using namespace xbase;
using Recs = std::vector<qint64>;

namespace {

class Orders : public xbasetest::OrderTest
{
protected:
    void SetUp() override { makeTable({{"b", "3", 1}, {"a", "2", 1}, {"c", "1", 1}}); }

    QString cdx() const { return prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\FL_TEST.CDX")); }

    std::vector<QString> tagsOnDisk() const
    {
        std::vector<QString> names;
        for (const TagKeys &tag : CdxFile::read(cdx(), CdxFile::ReadMode::Catalogue).tags)
            names.push_back(tag.info.name);
        return names;
    }
};

TEST_F(Orders, CreateOrderWritesTheProductionIndexAndControls)
{
    Table table;
    table.open(QStringLiteral("FL_TEST"));
    EXPECT_FALSE(table.hasStructuralIndexFlag());
    table.orders().createOrder("CODE_NR", "FL_TEST", "UPPER(CODE_NR)");
    table.orders().createOrder("OBJ_ID", {}, "UPPER(OBJ_ID)", "FLAECHE=1");
    EXPECT_EQ(table.orders().orderName(), "OBJ_ID");
    EXPECT_EQ(all(table), (Recs{3, 2, 1}));
    EXPECT_EQ(tagsOnDisk(), (std::vector<QString>{"CODE_NR", "OBJ_ID"}));
    EXPECT_TRUE(table.hasStructuralIndexFlag());

    // created again: replaced in place, keeps its number
    table.orders().createOrder("code_nr", {}, "CODE_NR");
    EXPECT_EQ(tagsOnDisk(), (std::vector<QString>{"CODE_NR", "OBJ_ID"}));
    EXPECT_EQ(table.orders().orderNumber(), 1);
    EXPECT_EQ(table.orders().orderKey(), "CODE_NR");

    // a key that does not parse names itself and the table
    const kv::Error error = xbasetest::errorOf([&] { table.orders().createOrder("X", {}, "UPPER(NOFIELD)"); });
    EXPECT_TRUE(error.description().contains("UPPER(NOFIELD)")) << error.description().toStdString();
    EXPECT_EQ(error.subSystem(), "BASE");
    EXPECT_EQ(tagsOnDisk().size(), 2u);

    // a tag name a CDX file cannot hold
    EXPECT_EQ(xbasetest::errorOf([&] { table.orders().createOrder("ELEVENCHARS", {}, "CODE_NR"); }).genCode(),
              kv::GenCode::Arg);
    EXPECT_EQ(tagsOnDisk().size(), 2u);

    // the table itself is never taken for an index file
    const QByteArray before = fileBytes(QStringLiteral("FL_TEST.DBF"));
    xbasetest::errorOf([&] { table.orders().createOrder("X", "FL_TEST.DBF", "CODE_NR"); });
    EXPECT_EQ(fileBytes(QStringLiteral("FL_TEST.DBF")), before);
}

TEST_F(Orders, ProductionIndexOpensWithTheCdxDriver)
{
    {
        Table table;
        table.open(QStringLiteral("FL_TEST"));
        table.orders().createOrder("OBJ_ID", {}, "UPPER(OBJ_ID)");
    }
    Table table;
    table.open(QStringLiteral("FL_TEST"), OpenOptions().setIndexDriver(IndexFormat::Cdx));
    EXPECT_EQ(table.orders().orderName(), "OBJ_ID");
    EXPECT_EQ(all(table), (Recs{3, 2, 1}));

    Table plain;
    plain.open(QStringLiteral("FL_TEST"));
    EXPECT_EQ(plain.orders().orderNames(), QStringList());
    EXPECT_EQ(all(plain), (Recs{1, 2, 3}));
}

// A table whose name holds a dot: its index file drops the last extension
// only ("A.B.DBF" has "A.B.CDX"), whether the order is declared or created.
TEST_F(Orders, IndexOfADottedTableNameKeepsItsBaseName)
{
    struct Case
    {
        IndexFormat driver;
        const char *indexFile;
    };
    for (const Case &c : {Case{IndexFormat::Cdx, "FL.TEST.CDX"}, Case{IndexFormat::Ntx, "FL.TEST.NTX"}}) {
        SCOPED_TRACE(c.indexFile);
        const QString indexFile = QStringLiteral("C:\\ZONARA\\DBK\\") + QLatin1String(c.indexFile);
        createTable(QStringLiteral("FL.TEST.DBF"), {{"CODE_NR", 'C', 10}});
        {
            Table table;
            table.open(QStringLiteral("FL.TEST.DBF"), OpenOptions().setIndexDriver(c.driver).setOrders(
                                                          {{"CODE_NR", {}, "UPPER(CODE_NR)"}}));
            for (const char *code : {"b", "a"}) {
                table.append();
                table.setValue(u"CODE_NR", QString::fromLatin1(code));
                table.save();
            }
            EXPECT_EQ(all(table), (Recs{2, 1}));
        }
        EXPECT_TRUE(QFileInfo::exists(prefix.host(indexFile)));
        EXPECT_FALSE(QFileInfo::exists(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\FL.TEST"))));

        Table again;
        again.open(QStringLiteral("FL.TEST.DBF"), OpenOptions().setIndexDriver(c.driver));
        again.orders().createOrder("CODE_NR", {}, "CODE_NR");
        EXPECT_EQ(all(again), (Recs{2, 1}));
        EXPECT_FALSE(QFileInfo::exists(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\FL.TEST"))));
        again.close();
        QFile::remove(prefix.host(indexFile));
        QFile::remove(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\FL.TEST.DBF")));
    }
}

struct BadIndex
{
    const char *what;
    std::function<void(const QString &cdxPath)> spoil;
};

class RebuiltIndex : public Orders, public ::testing::WithParamInterface<BadIndex>
{
};

// A missing, damaged or foreign index file is built anew from the declared orders.
TEST_P(RebuiltIndex, FromTheDeclaredOrders)
{
    {
        Table table;
        table.open(QStringLiteral("FL_TEST"));
        table.orders().createOrder("CODE_NR", {}, "UPPER(CODE_NR)");
    }
    GetParam().spoil(cdx());
    Table table;
    openOrdered(table);
    EXPECT_EQ(table.orders().orderNames(), (QStringList{"CODE_NR", "OBJ_ID"}));
    EXPECT_EQ(all(table), (Recs{2, 1, 3}));
    EXPECT_EQ(tagsOnDisk(), (std::vector<QString>{"CODE_NR", "OBJ_ID"}));
    ASSERT_TRUE(table.orders().setOrder("OBJ_ID"));
    EXPECT_EQ(all(table), (Recs{3, 2, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RebuiltIndex,
    ::testing::Values(BadIndex{"missing", [](const QString &path) { QFile::remove(path); }},
                      BadIndex{"damaged",
                               [](const QString &path) {
                                   QFile file(path);
                                   file.open(QIODevice::ReadWrite);
                                   file.resize(700);
                               }},
                      BadIndex{"foreign", [](const QString &path) {
                                   // an index of another table: its key names a field we do not have
                                   TagKeys tag;
                                   tag.info = {"ROOMNAME", "roomname", {}, 10};
                                   CdxFile::write(path, {tag});
                               }}),
    [](const ::testing::TestParamInfo<BadIndex> &info) { return std::string(info.param.what); });

// Without declared orders a file that cannot be used is left out, and the table still opens.
TEST_F(Orders, UnusableIndexWithoutDeclarationsIsLeftOut)
{
    writeBytes(QStringLiteral("FL_TEST.CDX"), QByteArray(1024, 'x'));
    Table table;
    table.open(QStringLiteral("FL_TEST"), OpenOptions().setIndexDriver(IndexFormat::Cdx));
    EXPECT_EQ(table.orders().orderNames(), QStringList());
    EXPECT_EQ(all(table), (Recs{1, 2, 3}));
}

// A second handle deletes the index file while the first has the table open;
// the next open builds it again.
TEST_F(Orders, IndexDeletedWhileOpenIsRebuiltOnTheNextOpen)
{
    Table first;
    openOrdered(first);
    QFile::remove(cdx());
    first.orders().seek(QStringLiteral("C"));
    EXPECT_EQ(first.recNo(), 3);
    first.close();

    Table again;
    openOrdered(again);
    EXPECT_TRUE(QFile::exists(cdx()));
    EXPECT_EQ(tagsOnDisk(), (std::vector<QString>{"CODE_NR", "OBJ_ID"}));
    EXPECT_TRUE(again.orders().seek(QStringLiteral("A")));
    EXPECT_EQ(again.recNo(), 2);
}

// Appends, puts and deletes of any handle reach the keys every handle walks.
TEST_F(Orders, KeysFollowEveryWriteOfEveryHandle)
{
    Table a;
    Table b;
    openOrdered(a);
    openOrdered(b);
    a.append();
    a.setValue(u"CODE_NR", QStringLiteral("0"));
    a.save();
    EXPECT_EQ(all(b), (Recs{4, 2, 1, 3}));

    b.goTo(3);
    b.setValue(u"CODE_NR", QStringLiteral("aa"));
    b.save();
    EXPECT_EQ(all(a), (Recs{4, 2, 3, 1}));

    a.goTo(2);
    a.deleteRecord();
    EXPECT_EQ(all(b), (Recs{4, 3, 1}));
    EXPECT_FALSE(b.orders().seek(QStringLiteral("A ")));
    a.recall();
    EXPECT_TRUE(b.orders().seek(QStringLiteral("A ")));
    EXPECT_EQ(b.recNo(), 2);

    // the file on disk follows at commit
    a.commit();
    const IndexContent onDisk = CdxFile::read(cdx());
    ASSERT_EQ(onDisk.status, IndexContent::Ok);
    EXPECT_EQ(onDisk.tags[0].recNos, (std::vector<quint32>{4, 2, 3, 1}));
}

// NTX files: one order each, opened beside the table.
TEST_F(Orders, NtxFilesHoldOneOrderEach)
{
    Table table;
    table.open(QStringLiteral("FL_TEST"), OpenOptions().setIndexDriver(IndexFormat::Ntx));
    table.orders().createOrder("CODES", "CODES", "UPPER(CODE_NR)");
    table.orders().createOrder("IDS", "IDS", "OBJ_ID");
    EXPECT_EQ(table.orders().orderNames(), (QStringList{"CODES", "IDS"}));
    EXPECT_EQ(all(table), (Recs{3, 2, 1}));
    const IndexContent codes = NtxFile::read(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\CODES.NTX")));
    ASSERT_EQ(codes.status, IndexContent::Ok);
    EXPECT_EQ(codes.tags[0].info.keyExpression, "UPPER(CODE_NR)");
    table.close();

    Table again;
    again.open(QStringLiteral("FL_TEST"), OpenOptions().setIndexDriver(IndexFormat::Ntx));
    EXPECT_TRUE(again.orders().openIndex("CODES"));
    EXPECT_TRUE(again.orders().openIndex("IDS.NTX"));
    EXPECT_EQ(again.orders().orderName(), "CODES");
    EXPECT_EQ(all(again), (Recs{2, 1, 3}));
    EXPECT_TRUE(again.orders().setOrder(2));
    EXPECT_EQ(all(again), (Recs{3, 2, 1}));
}

} // namespace
