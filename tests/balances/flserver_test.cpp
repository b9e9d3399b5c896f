/*
 * Checks FLSERVER, the server over a balance table, and the reader of its rows. Constructing a
 * server builds the CODE_NR and OBJ_ID orders on upper-cased keys into a .CDX file named after the
 * table, and the tests show that this happens at every construction, whatever the index held
 * before. Other handles on the table, plain MyServer ones in this process or the worker process,
 * keep walking in key order across such a rebuild. Each test runs under a temporary prefix and
 * collects reported errors in handled, and most end by expecting none.
 */
#include "balancefixture.h"

#include "balances/services/balancerows.h"
#include "balances/services/flserver.h"

#include "platform/error/errorhandler.h"
#include "platform/winpath/winpath.h"
#include "xbase/table.h"

#include "tempprefix.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

#include "qtprinters.h"

using namespace balancestest;

namespace {

// Path without extension; the tests add ".DBF" or ".CDX" as they need.
const QString kTable = kFolder + QStringLiteral("FL_PLAN1");

// The key numbers from the current record to the end of the table.
QStringList codesFromHere(xbase::Table &table)
{
    QStringList codes;
    // Consumes the table: it is left at eof, so callers goTop before reading it again.
    for (; !table.isEof(); table.skip())
        codes.append(table.valueTrimmed(u"CODE_NR").toString());
    return codes;
}

class FlServerTest : public ::testing::Test
{
protected:
    bool indexExists(const QString &path = kTable) const
    {
        // Asks the winpath environment, so the prefix-relative path is resolved before checking
        // the file.
        return winpath::Environment::instance().isFile(path + QStringLiteral(".CDX"));
    }

    testsupport::TempPrefix prefix;
    QList<kv::Error> handled;
    // Declared after handled, so the list exists before the lambda that appends to it is
    // installed.
    kv::ErrorHandlerScope handler{[this](const kv::Error &error) { handled.append(error); }};
};

TEST_F(FlServerTest, ANewEmptyTableGetsBothOrdersAndStandsAtItsEnd)
{
    // A drawing name with a dot of its own keeps it: the index is named after the table.
    const QString path = kFolder + QStringLiteral("FL_B-PLAN 1.2");
    makeBalanceTable(path, 2, {});

    FLSERVER server(path);

    EXPECT_EQ(server.orders().orderNames(), QStringList({"CODE_NR", "OBJ_ID"}));
    EXPECT_EQ(server.orders().orderName(), "CODE_NR");
    EXPECT_EQ(server.orders().orderKey(), "UPPER(CODE_NR)");
    // An empty table sits at eof at once, and again after goTop under the other order.
    EXPECT_TRUE(server.isEof());
    EXPECT_TRUE(indexExists(path));
    ASSERT_TRUE(server.orders().setOrder(QStringLiteral("OBJ_ID")));
    EXPECT_EQ(server.orders().orderKey(), "UPPER(OBJ_ID)");
    server.goTop();
    EXPECT_TRUE(server.isEof());
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(FlServerTest, KeysThatDifferInCaseStandTogetherAndAnObjectIdIsFoundInAnyCase)
{
    makeBalanceTable(kTable, 2,
                     {{"ab12", "klein", 1, "ab12"}, {"AC1", "C", 2, "c1"}, {"AB12", "gross", 3, "AB13"},
                      {"AA9", "A", 4, "a9"}});

    FLSERVER server(kTable);

    // The upper-cased keys make "ab12" and "AB12" equal, so they stay in record order between
    // "AA9" and "AC1".
    EXPECT_EQ(codesFromHere(server), QStringList({"AA9", "ab12", "AB12", "AC1"}));
    ASSERT_TRUE(server.orders().setOrder(QStringLiteral("OBJ_ID")));
    // Seeking "AB12" matches the first row's id "ab12", because OBJ_ID is also keyed in upper
    // case.
    ASSERT_TRUE(server.orders().seek(QStringLiteral("AB12")));
    EXPECT_EQ(server.FieldGetTrim(u"BEZEICHN"), "klein");
    EXPECT_EQ(server.FieldGetTrim(u"OBJ_ID"), "ab12");
}

// Every construction builds both orders from the rows the table holds then,
// whatever the index file held before; a plain server can then choose "CODE_NR".
TEST_F(FlServerTest, TheOrdersAreRebuiltFromTheRowsAtEveryConstruction)
{
    struct Case
    {
        const char *what;
        std::function<void()> spoil;
    };
    const QList<Row> later{{"0500", "neu", 5}, {"9000", "neu", 9}};
    // Each case damages the index in its own way after the first construction: removing it,
    // appending rows it does not hold, or replacing CODE_NR with an order on BEZEICHN.
    const Case cases[] = {
        {"index deleted", [] { QFile::remove(winpath::resolve(kTable + QStringLiteral(".CDX"))); }},
        {"rows added past the index", [&] { appendWithoutIndex(kTable, later); }},
        {"an order of that name with another key",
         [] {
             xbase::Table table;
             table.open(kTable + QStringLiteral(".DBF"));
             table.orders().createOrder(QStringLiteral("CODE_NR"), kTable + QStringLiteral(".CDX"),
                                        QStringLiteral("BEZEICHN"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from fresh files, so no damage carries over from the previous case.
        QFile::remove(winpath::resolve(kTable + QStringLiteral(".DBF")));
        QFile::remove(winpath::resolve(kTable + QStringLiteral(".CDX")));
        makeBalanceTable(kTable, 2, {{"3000", "c", 3}, {"1000", "a", 1}, {"2000", "b", 2}});
        FLSERVER(kTable).Close();

        c.spoil();
        // The second construction must repair whatever spoil did; the plain server below only
        // reads the index it left behind.
        FLSERVER(kTable).Close();

        ASSERT_TRUE(indexExists());
        MyServer plain(kTable + QStringLiteral(".DBF"));
        ASSERT_TRUE(plain.orders().setOrder(QStringLiteral("CODE_NR")));
        EXPECT_EQ(plain.orders().orderKey(), "UPPER(CODE_NR)");
        plain.goTop();
        QStringList expected{"1000", "2000", "3000"};
        // Only the appending case has five records, and then both new codes must show up in key
        // order, which proves the rebuild indexed them.
        if (plain.RECCOUNT() == 5)
            expected = QStringList{"0500", "1000", "2000", "3000", "9000"};
        EXPECT_EQ(codesFromHere(plain), expected);
        plain.Close();
    }
    EXPECT_TRUE(handled.isEmpty());
}

// A viewer holds the table in key order while the drawing side opens it again,
// in this process or on another workstation: it walks on in key order.
TEST_F(FlServerTest, AnotherHandleKeepsKeyOrderThroughARebuild)
{
    for (const bool otherProcess : {false, true}) {
        SCOPED_TRACE(otherProcess ? "other process" : "this process");
        QFile::remove(winpath::resolve(kTable + QStringLiteral(".DBF")));
        QFile::remove(winpath::resolve(kTable + QStringLiteral(".CDX")));
        makeBalanceTable(kTable, 2,
                         {{"5000", "e", 5}, {"1000", "a", 1}, {"4000", "d", 4}, {"2000", "b", 2}, {"3000", "c", 3}});
        FLSERVER(kTable).Close();
        MyServer viewer(kTable + QStringLiteral(".DBF"));
        ASSERT_TRUE(viewer.orders().setOrder(QStringLiteral("CODE_NR")));
        viewer.goTop();
        // From the top the order is 1000, 2000, 3000, so skipping two rows leaves the viewer on
        // 3000.
        viewer.skip(2);
        ASSERT_EQ(viewer.FieldGetTrim(u"CODE_NR"), "3000");

        if (otherProcess) {
            QProcess worker;
            // The worker receives the prefix folder and the table path; it exits with 0 on success
            // and writes any error to stderr, which the assertion below prints.
            worker.start(QStringLiteral(KORVANEL_FLSERVER_WORKER), {prefix.path(), kTable});
            ASSERT_TRUE(worker.waitForFinished(60000));
            ASSERT_EQ(worker.exitCode(), 0) << worker.readAllStandardError().toStdString();
        } else {
            // The drawing side is destroyed at the end of this block, before the viewer is
            // checked.
            FLSERVER drawingSide(kTable);
            EXPECT_EQ(codesFromHere(drawingSide), QStringList({"1000", "2000", "3000", "4000", "5000"}));
        }

        EXPECT_EQ(viewer.orders().orderName(), "CODE_NR");
        // After the rebuild the viewer goes on from 3000 in key order, not in record order.
        EXPECT_EQ(codesFromHere(viewer), QStringList({"3000", "4000", "5000"}));
        viewer.goTop();
        EXPECT_EQ(codesFromHere(viewer), QStringList({"1000", "2000", "3000", "4000", "5000"}));
        EXPECT_TRUE(viewer.orders().seek(QStringLiteral("4000")));
        EXPECT_EQ(viewer.FieldGetTrim(u"BEZEICHN"), "d");
    }
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(FlServerTest, TheReaderTakesEveryVisibleRowInKeyOrderOnceAndTellsBoundWindowsNothing)
{
    // The table is made with three amount decimals; code, name and object id carry blanks to show
    // what the reader trims.
    makeBalanceTable(kTable, 3,
                     {{"2000  ", " Grün ", 1.005, "7F "}, {"1000", "Wohngebiet", 1200.5, "1A"}, {"9999", "weg", 1},
                      {"1000", "Wohngebiet", 0.125, "1B"}});
    FLSERVER server(kTable);
    {
        // The third row is deleted: no reader sees it.
        ASSERT_TRUE(server.orders().seek(QStringLiteral("9999")));
        // The deleted row is reached by its key; no reader may return it.
        server.Delete();
    }
    // Skipping from 9999, the last key, leaves the server at eof, yet the reader still returns
    // every row, so it starts from the top by itself.
    server.skip();
    int told = 0;
    QObject::connect(&server, &xbase::Table::notified, [&] { ++told; });

    const balances::BalanceRows read = balances::readBalanceRows(server);

    EXPECT_EQ(told, 0);
    EXPECT_EQ(read.amountDecimals, 3);
    EXPECT_EQ(read.dwellingDecimals, 2);
    ASSERT_EQ(read.rows.size(), 3);
    EXPECT_EQ(read.rows[0].code, "1000");
    // Amounts are whole units of the field's decimals: 1200.5 at three decimals gives 1200500,
    // 0.125 gives 125 and 1.005 gives 1005.
    EXPECT_EQ(read.rows[0].amount, 1200500);
    EXPECT_EQ(read.rows[0].objectId, "1A");
    EXPECT_EQ(read.rows[1].amount, 125);
    EXPECT_EQ(read.rows[2].code, "2000");
    // The name loses only its trailing blank, while code and object id lose blanks at both ends
    // and the building type keeps all 30 blanks.
    EXPECT_EQ(read.rows[2].name, " Grün");
    EXPECT_EQ(read.rows[2].amount, 1005);
    EXPECT_EQ(read.rows[2].objectId, "7F");
    EXPECT_EQ(read.rows[2].buildingType, QString(30, u' '));
    // The table stands on its first row again, its mode as before.
    EXPECT_EQ(server.FieldGetTrim(u"OBJ_ID"), "1A");
    EXPECT_FALSE(server.IsTurbo());
    EXPECT_FALSE(server.isNotificationSuspended());

    // A table whose rows are all deleted reads as none.
    for (server.goTop(); !server.isEof(); server.goTop())
        server.Delete();
    EXPECT_TRUE(balances::readBalanceRows(server).rows.isEmpty());
    EXPECT_TRUE(handled.isEmpty());
}

} // namespace
