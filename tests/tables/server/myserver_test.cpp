#include "tables/server/myserver.h"

#include "xbase/createtable.h"
#include "xbase/defaults.h"

#include "platform/error/errorhandler.h"
#include "platform/text/lettercase.h"

#include "tempprefix.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "qtprinters.h"

namespace {

const QString kTable = QStringLiteral("C:\\ZONARA\\DBK\\PROJEKTE.DBF");

// A small project table made by the test: three records, the second deleted.
class MyServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        xbase::createTable(kTable, {{QStringLiteral("P_NR"), 'N', 8, 0},
                                    {QStringLiteral("P_NAME"), 'C', 60, 0},
                                    {QStringLiteral("P_INFO"), 'M', 10, 0},
                                    {QStringLiteral("P_DATUM"), 'D', 8, 0}});
        xbase::Table table;
        table.open(kTable);
        for (const auto &[number, name] : {std::pair{1000, "Hafenquartier Süd"}, std::pair{1001, "Alt"},
                                           std::pair{1002, "Gewerbegebiet Nord"}}) {
            table.append();
            table.setValue(u"P_NR", number);
            table.setValue(u"P_NAME", QString::fromUtf8(name));
            table.setValue(u"P_INFO", QStringLiteral("Notiz zu ") + QString::fromUtf8(name));
            table.setValue(u"P_DATUM", QDate(2026, 12, 1));
            table.save();
        }
        table.goTo(2);
        table.deleteRecord();
        table.close();
    }

    testsupport::TempPrefix prefix;
};

TEST_F(MyServerTest, OpensByBareNameInTheWorkFolderShared)
{
    MyServer server(QStringLiteral("projekte"));
    EXPECT_TRUE(server.isOpen());
    EXPECT_TRUE(server.isShared());
    EXPECT_FALSE(server.isReadOnly());
    EXPECT_EQ(server.Driver(), tables::TableDriver::Cdx);
    EXPECT_EQ(kv::upper(server.filePath()), kTable);
    EXPECT_EQ(server.recNo(), 1);

    // A second server on the same table sees the first one's writes at once.
    MyServer other(kTable, true, true, QStringLiteral("dbfntx"));
    EXPECT_TRUE(other.isReadOnly());
    EXPECT_EQ(other.Driver(), tables::TableDriver::Ntx);
    server.FieldPut(u"P_NAME", QStringLiteral("Hafen"));
    server.SaveRecord();
    other.goTo(1);
    EXPECT_EQ(other.FieldGetTrim(u"P_NAME"), QStringLiteral("Hafen"));
}

TEST_F(MyServerTest, FieldAccessByNameInAnyLetterCase)
{
    MyServer server(kTable, true, false, QStringLiteral("DBFCDX"));
    EXPECT_EQ(server.FieldGet(u"p_nr").toInt(), 1000);
    EXPECT_EQ(server.FieldGet(u"P_Name").toString(), QStringLiteral("Hafenquartier Süd").leftJustified(60));
    EXPECT_EQ(server.FieldGetTrim(u"p_name"), QStringLiteral("Hafenquartier Süd"));
    EXPECT_EQ(server.FieldGet(u"p_info").toString(), QStringLiteral("Notiz zu Hafenquartier Süd"));
    EXPECT_EQ(server.FieldGet(u"P_DATUM").toDate(), QDate(2026, 12, 1));

    server.FieldPut(u"p_name", QStringLiteral("Ortskern"));
    EXPECT_EQ(server.FieldGetTrim(u"P_NAME"), QStringLiteral("Ortskern"));
    server.SaveRecord();
    server.Close();
    EXPECT_FALSE(server.isOpen());

    MyServer again(kTable);
    EXPECT_EQ(again.FieldGetTrim(u"P_NAME"), QStringLiteral("Ortskern"));
    // At the end of the file every field reads as the empty value of its type.
    again.goBottom();
    again.skip();
    ASSERT_TRUE(again.isEof());
    EXPECT_EQ(again.FieldGet(u"P_NR").toDouble(), 0.0);
    EXPECT_EQ(again.FieldGetTrim(u"P_NAME"), QString());
    EXPECT_TRUE(again.FieldGet(u"P_DATUM").toDate().isNull());
}

TEST_F(MyServerTest, UnknownFieldIsAnError)
{
    MyServer server(kTable);
    kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
    EXPECT_THROW(server.FieldGet(u"NAME"), kv::Error);
    EXPECT_THROW(server.FieldPut(u"NAME", QStringLiteral("x")), kv::Error);
}

TEST_F(MyServerTest, AppendSaveDeleteAndRecordCount)
{
    MyServer server(kTable);
    server.goTo(3);
    EXPECT_EQ(server.RECCOUNT(), 3);
    EXPECT_EQ(server.recNo(), 3);

    server.Append();
    server.FieldPut(u"P_NR", 1003);
    server.FieldPut(u"P_NAME", QStringLiteral("Neu"));
    server.SaveRecord();
    EXPECT_EQ(server.RECCOUNT(), 4);
    EXPECT_EQ(server.recNo(), 4);

    server.DeleteRecord();
    EXPECT_TRUE(server.isDeleted());
    server.goTo(1);
    server.Delete();
    server.Commit();
    // Deleted records still count; hidden ones are skipped when walking.
    EXPECT_EQ(server.RECCOUNT(), 4);
    int visible = 0;
    for (server.goTop(); !server.isEof(); server.skip())
        ++visible;
    EXPECT_EQ(visible, 1);
}

TEST_F(MyServerTest, BoundObserverHearsMovesAndChanges)
{
    MyServer server(kTable);
    QSignalSpy spy(&server, &xbase::Table::notified);
    server.goBottom();
    server.FieldPut(u"P_NAME", QStringLiteral("x"));
    server.SaveRecord();
    server.goTop();
    ASSERT_GE(spy.count(), 3);
    EXPECT_EQ(spy.first().at(0).value<xbase::Notification>(), xbase::Notification::GoBottom);
    EXPECT_EQ(spy.at(1).at(0).value<xbase::Notification>(), xbase::Notification::FieldChanged);
    EXPECT_EQ(spy.at(1).at(1).toInt(), 2);
    EXPECT_EQ(spy.last().at(0).value<xbase::Notification>(), xbase::Notification::GoTop);
}

TEST_F(MyServerTest, FastModeKeepsWindowsQuietUntilItEnds)
{
    MyServer server(kTable);
    QSignalSpy spy(&server, &xbase::Table::notified);
    server.TurboEin();
    server.TurboEin();
    EXPECT_TRUE(server.IsTurbo());
    for (server.goTop(); !server.isEof(); server.skip()) {
        server.FieldPut(u"P_NAME", QStringLiteral("Massenänderung"));
        server.SaveRecord();
    }
    EXPECT_EQ(spy.count(), 0);
    server.TurboAus();
    EXPECT_FALSE(server.IsTurbo());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.first().at(0).value<xbase::Notification>(), xbase::Notification::RecordChanged);
    server.TurboAus();
    EXPECT_EQ(spy.count(), 1);

    // Inside a suspension of its own the end of the fast mode says nothing yet.
    server.SuspendNotification();
    server.TurboEin();
    server.TurboAus();
    server.goTop();
    EXPECT_EQ(spy.count(), 1);
    server.ResetNotification();
    server.goTop();
    EXPECT_EQ(spy.count(), 2);
}

// Tables that cannot be opened, each reported once as the open error naming the file.
struct OpenFailureRow
{
    const char *name;
    const char *file;      // the server's file argument
    const char *reported;  // the file name the error carries, upper case
};

void PrintTo(const OpenFailureRow &row, std::ostream *os)
{
    *os << row.name;
}

class MyServerOpenFailureTest : public MyServerTest, public ::testing::WithParamInterface<OpenFailureRow>
{
};

TEST_P(MyServerOpenFailureTest, RaisesTheOpenErrorNamingTheFile)
{
    const OpenFailureRow row = GetParam();
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\KAPUTT.DBF"), QByteArray(40, '\x03'));
    xbase::Table holder;
    holder.open(kTable, xbase::OpenOptions().setShared(false));

    QList<kv::Error> seen;
    kv::ErrorHandlerScope handler([&](const kv::Error &error) { seen.append(error); });
    try {
        MyServer server(QString::fromLatin1(row.file));
        ADD_FAILURE() << "opened";
    } catch (const kv::Error &error) {
        EXPECT_EQ(error.genCode(), kv::GenCode::Open);
    }
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].subSystem().startsWith(QStringLiteral("BASE")));
    EXPECT_EQ(seen[0].genCode(), 21);
    EXPECT_EQ(kv::upper(seen[0].fileName()), QString::fromLatin1(row.reported));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, MyServerOpenFailureTest,
    ::testing::Values(OpenFailureRow{"missing", "FEHLT", "C:\\ZONARA\\DBK\\FEHLT.DBF"},
                      OpenFailureRow{"damaged", "C:\\ZONARA\\DBK\\kaputt.dbf", "C:\\ZONARA\\DBK\\KAPUTT.DBF"},
                      OpenFailureRow{"held exclusively", "PROJEKTE", "C:\\ZONARA\\DBK\\PROJEKTE.DBF"},
                      OpenFailureRow{"unmapped drive", "Q:\\DATEN\\X.DBF", "Q:\\DATEN\\X.DBF"}));

TEST_F(MyServerTest, UnknownDriverIsRefused)
{
    kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
    try {
        MyServer server(kTable, true, false, QStringLiteral("DBFMDX"));
        ADD_FAILURE() << "opened";
    } catch (const kv::Error &error) {
        EXPECT_EQ(error.genCode(), kv::GenCode::Arg);
        EXPECT_TRUE(error.description().contains(QStringLiteral("DBFMDX")));
    }
}

TEST_F(MyServerTest, ExclusiveOpenKeepsOthersOut)
{
    MyServer exclusive(kTable, false, false, QStringLiteral("DBFCDX"));
    EXPECT_FALSE(exclusive.isShared());
    kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
    EXPECT_THROW(MyServer second(kTable), kv::Error);
}

} // namespace
