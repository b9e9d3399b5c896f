// Real index files of other programs opened with their tables.

#include "orderfixture.h"

#include <QFile>

using namespace xbase;

namespace {

class RealIndex : public xbasetest::TableTest
{
protected:
    void copyIn(const QString &relative, const QString &name)
    {
        QFile file(testsupport::testDataDir() + QStringLiteral("/xbase/") + relative);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        writeBytes(name, file.readAll());
    }

    static std::vector<QString> names(Table &table, int count)
    {
        std::vector<QString> result;
        for (int i = 0; i < count && !table.isEof(); ++i, table.skip(1))
            result.push_back(table.valueTrimmed(u"ROOMNAME").toString());
        return result;
    }
};

// The FoxPro compound index of rooms.dbf opens with the table: five orders
// from its catalogue, FOR clauses in force, keys built in our collation.
TEST_F(RealIndex, FoxProCompoundIndexOpensWithItsTable)
{
    copyIn(QStringLiteral("dbd-xbase/rooms.dbf"), QStringLiteral("ROOMS.DBF"));
    copyIn(QStringLiteral("dbd-xbase/rooms.cdx"), QStringLiteral("ROOMS.CDX"));
    const QByteArray before = fileBytes(QStringLiteral("ROOMS.CDX"));

    Table rooms;
    rooms.open(QStringLiteral("ROOMS"), OpenOptions().setIndexDriver(IndexFormat::Cdx));
    EXPECT_EQ(rooms.orders().orderNames(), (QStringList{"ROOMNAME", "FACILITY", "AUDIO", "MAIN", "FILM"}));
    EXPECT_EQ(rooms.orders().orderName(), "ROOMNAME");

    // a seek for Celco, or the absent Celca, and reading on: Celco ... Transfer
    ASSERT_TRUE(rooms.orders().seek(QStringLiteral("Celco")));
    const std::vector<QString> fromCelco = names(rooms, 100);
    EXPECT_EQ(fromCelco.size(), 20u);
    EXPECT_EQ(fromCelco.front(), "Celco");
    EXPECT_EQ(fromCelco.back(), "Transfer");
    EXPECT_FALSE(rooms.orders().seek(QStringLiteral("Celca")));
    EXPECT_TRUE(rooms.isEof());

    // equal keys in record order
    ASSERT_TRUE(rooms.orders().setOrder("facility"));
    ASSERT_TRUE(rooms.orders().seek(QStringLiteral("Film")));
    std::vector<qint64> film;
    for (int i = 0; i < 6; ++i, rooms.skip(1))
        film.push_back(rooms.recNo());
    EXPECT_EQ(film, (std::vector<qint64>{29, 30, 31, 32, 36, 37}));

    // the FOR clauses: only the rooms of one facility
    const std::pair<const char *, int> counts[] = {{"AUDIO", 13}, {"FILM", 6}, {"MAIN", 21}, {"ROOMNAME", 42}};
    for (const auto &[order, count] : counts) {
        ASSERT_TRUE(rooms.orders().setOrder(QString::fromLatin1(order)));
        rooms.goTop();
        EXPECT_EQ(xbasetest::OrderTest::all(rooms).size(), size_t(count)) << order;
    }
    rooms.close();
    EXPECT_EQ(fileBytes(QStringLiteral("ROOMS.CDX")), before) << "reading leaves a foreign index as it is";
}

// Clipper and Harbour NTX files open as additional indexes.
TEST_F(RealIndex, NtxFilesOpenAsIndexes)
{
    copyIn(QStringLiteral("harbour/test.dbf"), QStringLiteral("TEST.DBF"));
    copyIn(QStringLiteral("harbour/test1.ntx"), QStringLiteral("TEST1.NTX"));
    Table table;
    table.open(QStringLiteral("TEST"), OpenOptions().setIndexDriver(IndexFormat::Ntx));
    ASSERT_TRUE(table.orders().openIndex("TEST1"));
    EXPECT_EQ(table.orders().orderKey(), "FIELD->LAST");
    table.goTop();
    std::vector<qint64> first;
    for (int i = 0; i < 5; ++i, table.skip(1))
        first.push_back(table.recNo());
    EXPECT_EQ(first, (std::vector<qint64>{183, 199, 366, 495, 328}));
    table.goBottom();
    EXPECT_EQ(table.recNo(), 158);
    EXPECT_TRUE(table.orders().seek(QStringLiteral("Acker")));
    EXPECT_EQ(table.recNo(), 199);
}

} // namespace
