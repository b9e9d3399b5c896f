#include "tables/server/dbautoinc.h"
#include "tables/server/myserver.h"

#include "xbase/createtable.h"

#include "platform/error/errorhandler.h"
#include "platform/winpath/winpath.h"

#include "tempprefix.h"

#include <QFile>

#include <gtest/gtest.h>

#include "qtprinters.h"

namespace {

const QString kTable = QStringLiteral("C:\\ZONARA\\DBK\\PROJEKTE.DBF");
const QString kIndex = QStringLiteral("C:\\ZONARA\\DBK\\PROJEKTE.CDX");

// A concrete server as the register declares one: two orders in the table's
// compound index.
class ProjectServer : public MyServer
{
public:
    explicit ProjectServer(std::optional<bool> shared = {}, bool readOnly = false,
                           const QString &driver = QStringLiteral("DBFCDX"))
        : MyServer(kTable, shared, readOnly, driver,
                   {{QStringLiteral("PROJEKTE"), QStringLiteral("PROJEKTE"), QStringLiteral("UPPER(P_NAME)")},
                    {QStringLiteral("PROJ_NR"), QStringLiteral("PROJEKTE"), QStringLiteral("STR(P_NR,8,0)")}})
    {
    }
};

class ServerOrdersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        xbase::createTable(kTable, {{QStringLiteral("P_NR"), 'N', 8, 0}, {QStringLiteral("P_NAME"), 'C', 60, 0}});
        xbase::Table table;
        table.open(kTable);
        for (const auto &[number, name] : {std::pair{1002, "Ortskern"}, std::pair{1000, "Hafenquartier"},
                                           std::pair{1001, "Gewerbegebiet"}}) {
            table.append();
            table.setValue(u"P_NR", number);
            table.setValue(u"P_NAME", QString::fromLatin1(name));
            table.save();
        }
    }

    bool exists(const QString &windowsPath) const { return winpath::Environment::instance().isFile(windowsPath); }

    testsupport::TempPrefix prefix;
};

TEST_F(ServerOrdersTest, FirstDeclaredOrderControlsAndSeeksAtOnce)
{
    ASSERT_FALSE(exists(kIndex));
    ProjectServer server;
    EXPECT_TRUE(exists(kIndex));
    EXPECT_EQ(server.orders().orderNames(), (QStringList{QStringLiteral("PROJEKTE"), QStringLiteral("PROJ_NR")}));
    EXPECT_EQ(server.orders().orderNumber(), 1);
    // Positioned on the first record of the order.
    EXPECT_EQ(server.FieldGetTrim(u"P_NAME"), QStringLiteral("Gewerbegebiet"));

    ASSERT_TRUE(server.orders().seek(QStringLiteral("HAFEN")));
    EXPECT_EQ(server.FieldGet(u"P_NR").toInt(), 1000);

    ASSERT_TRUE(server.orders().setOrder(QStringLiteral("proj_nr")));
    server.goBottom();
    EXPECT_EQ(server.FieldGet(u"P_NR").toInt(), 1002);
}

TEST_F(ServerOrdersTest, DeletedIndexFileIsRebuiltAtTheNextOpen)
{
    {
        ProjectServer server;
    }
    ASSERT_TRUE(QFile::remove(prefix.host(kIndex)));
    ProjectServer server;
    EXPECT_TRUE(exists(kIndex));
    EXPECT_EQ(server.orders().orderNames().size(), 2);
    EXPECT_TRUE(server.orders().seek(QStringLiteral("ORTS")));
    EXPECT_EQ(server.recNo(), 1);

    // A plain server finds the rebuilt file and its first order.
    MyServer plain(QStringLiteral("projekte"));
    EXPECT_EQ(plain.orders().orderName(), QStringLiteral("PROJEKTE"));
    EXPECT_TRUE(plain.orders().seek(QStringLiteral("GEWERBE")));
}

TEST_F(ServerOrdersTest, DeclaredOrderMissingFromTheFileIsAdded)
{
    {
        xbase::Table table;
        table.open(kTable, xbase::OpenOptions().setIndexDriver(xbase::IndexFormat::Cdx));
        table.orders().createOrder(QStringLiteral("PROJ_NR"), QStringLiteral("PROJEKTE"), QStringLiteral("STR(P_NR,8,0)"));
    }
    ProjectServer server;
    EXPECT_EQ(server.orders().orderNames().size(), 2);
    EXPECT_TRUE(server.orders().orderNames().contains(QStringLiteral("PROJEKTE")));
    EXPECT_EQ(server.orders().orderName(), QStringLiteral("PROJEKTE"));

    // The next open reads both from the file.
    MyServer plain(kTable);
    EXPECT_EQ(plain.orders().orderNames().size(), 2);
}

TEST_F(ServerOrdersTest, ReadOnlyServerLeavesAMissingOrderOut)
{
    {
        xbase::Table table;
        table.open(kTable, xbase::OpenOptions().setIndexDriver(xbase::IndexFormat::Cdx));
        table.orders().createOrder(QStringLiteral("PROJEKTE"), QStringLiteral("PROJEKTE"), QStringLiteral("UPPER(P_NAME)"));
    }
    const QByteArray before = [&] {
        QFile file(prefix.host(kIndex));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ProjectServer server(true, true);
    EXPECT_EQ(server.orders().orderNames(), QStringList{QStringLiteral("PROJEKTE")});
    EXPECT_EQ(server.orders().orderNumber(), 1);
    QFile file(prefix.host(kIndex));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(ServerOrdersTest, NtxDriverKeepsEachOrderInAFileOfItsOwn)
{
    class NtxServer : public MyServer
    {
    public:
        NtxServer()
            : MyServer(kTable, {}, false, QStringLiteral("DBFNTX"),
                       {{QStringLiteral("NAME"), QStringLiteral("PRJNAME"), QStringLiteral("UPPER(P_NAME)")},
                        {QStringLiteral("NR"), QStringLiteral("PRJNR"), QStringLiteral("STR(P_NR,8,0)")}})
        {
        }
    };
    NtxServer server;
    EXPECT_TRUE(exists(QStringLiteral("C:\\ZONARA\\DBK\\PRJNAME.NTX")));
    EXPECT_TRUE(exists(QStringLiteral("C:\\ZONARA\\DBK\\PRJNR.NTX")));
    EXPECT_FALSE(exists(kIndex));
    EXPECT_EQ(server.orders().orderName(), QStringLiteral("NAME"));
    EXPECT_TRUE(server.orders().seek(QStringLiteral("ORTS")));
}

TEST_F(ServerOrdersTest, WritesKeepTheOrdersOfOtherServersCurrent)
{
    ProjectServer first;
    ProjectServer second;
    first.Append();
    first.FieldPut(u"P_NR", 1003);
    first.FieldPut(u"P_NAME", QStringLiteral("Altstadt"));
    first.SaveRecord();
    ASSERT_TRUE(second.orders().seek(QStringLiteral("ALT")));
    EXPECT_EQ(second.FieldGet(u"P_NR").toInt(), 1003);
    second.goTop();
    EXPECT_EQ(second.FieldGetTrim(u"P_NAME"), QStringLiteral("Altstadt"));
}

TEST(CounterOrderTest, CounterTableGetsItsIndex)
{
    testsupport::TempPrefix prefix;
    dbAutoInc counter;
    EXPECT_TRUE(winpath::Environment::instance().isFile(QStringLiteral("C:\\ZONARA\\DBK\\AUTOINC.CDX")));
    EXPECT_EQ(counter.orders().orderName(), QStringLiteral("AUTOINC"));
    EXPECT_EQ(counter.orders().orderKey(), QStringLiteral("UPPER(SEARCHKEY)"));
}

} // namespace
