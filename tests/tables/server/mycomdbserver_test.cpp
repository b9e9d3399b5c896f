// The table object of automation clients, called by member name as a client
// calls it: dates and logicals as texts, the table-server members beside.

#include "tables/server/mycomdbserver.h"

#include "platform/automation/automationref.h"
#include "xbase/createtable.h"
#include "xbase/table.h"

#include "tempprefix.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

namespace {

const QString kTable = QStringLiteral("C:\\ZONARA\\DBK\\KOMMUNAL.DBF");

// The table a client made with CREATEDB, empty.
bool createTable()
{
    xbase::createTable(kTable, {{QStringLiteral("CODE_NR"), 'C', 20}, {QStringLiteral("FLAECHE"), 'N', 12, 2},
                                {QStringLiteral("OK"), 'L', 1}, {QStringLiteral("AM"), 'D', 8}});
    return true;
}

class ComDbServerTest : public ::testing::Test
{
protected:
    // What another handle reads from the file in the first record.
    QVariant stored(const char16_t *field) const
    {
        xbase::Table table;
        table.open(kTable, xbase::OpenOptions().setReadOnly(true));
        table.goTop();
        return table.value(QStringView(field));
    }

    testsupport::TempPrefix prefix;
    bool created = createTable();
    MYCOMDBSERVER server{kTable};
    kv::AutomationRef client{&server};
};

TEST_F(ComDbServerTest, LogicalsAndDatesTravelAsTexts)
{
    client.call(QStringLiteral("Append"));
    struct Case
    {
        const char *field;
        QVariant value;
        QVariant stored;
        QVariant read;
    };
    const Case cases[] = {
        {"OK", QStringLiteral("1"), true, QStringLiteral("1")},
        {"OK", QStringLiteral("0"), false, QStringLiteral("0")},
        {"OK", QStringLiteral(""), false, QStringLiteral("0")},
        {"OK", QStringLiteral("ja"), false, QStringLiteral("0")},
        {"OK", 1, false, QStringLiteral("0")},  // the text "1" only
        {"am", QStringLiteral("24.12.2002"), QDate(2002, 12, 24), QStringLiteral("24.12.2002")},
        {"AM", QStringLiteral(""), QDate(), QStringLiteral("  .  .    ")},
        {"CODE_NR", QStringLiteral("10100"), QStringLiteral("10100").leftJustified(20), QStringLiteral("10100").leftJustified(20)},
        {"FLAECHE", 1234.5, 1234.5, 1234.5},
    };
    for (const Case &c : cases) {
        const QString field = QString::fromLatin1(c.field);
        const QVariant self = client.call(QStringLiteral("FIELDPUT"), {field, c.value});
        EXPECT_EQ(kv::AutomationRef::fromVariant(self).object(), &server) << c.field;
        client.call(QStringLiteral("SaveRecord"));
        EXPECT_EQ(stored(reinterpret_cast<const char16_t *>(field.utf16())), c.stored) << c.field << " " << c.value.toString().toStdString();
        EXPECT_EQ(client.call(QStringLiteral("FieldGet"), {field}), c.read) << c.field;
    }
}

TEST_F(ComDbServerTest, TheTableServerMembersAnswerAsClientsExpect)
{
    for (const char *code : {"300", "100", "200"}) {
        client.call(QStringLiteral("APPEND"));
        client.call(QStringLiteral("FieldPut"), {QStringLiteral("CODE_NR"), QString::fromLatin1(code)});
        client.call(QStringLiteral("SaveRecord"));
    }
    EXPECT_EQ(client.get(QStringLiteral("RecCount")), QVariant(qint64(3)));
    EXPECT_EQ(client.get(QStringLiteral("Used")), QVariant(QStringLiteral("1")));
    EXPECT_EQ(client.call(QStringLiteral("FieldPos"), {QStringLiteral("flaeche")}), QVariant(2));
    EXPECT_EQ(client.call(QStringLiteral("FieldPos"), {QStringLiteral("KEIN")}), QVariant(0));
    EXPECT_EQ(client.get(QStringLiteral("DBStruct")).toList().value(2),
              QVariant(QVariantList{QStringLiteral("OK"), QStringLiteral("L"), 1, 0}));

    client.call(QStringLiteral("CreateOrder"), {QStringLiteral("CODE"), QStringLiteral("KOMMUNAL"), QStringLiteral("CODE_NR")});
    EXPECT_EQ(client.call(QStringLiteral("Seek"), {QStringLiteral("200")}), QVariant(QStringLiteral("1")));
    EXPECT_EQ(client.get(QStringLiteral("RecNo")), QVariant(qint64(3)));
    EXPECT_EQ(client.call(QStringLiteral("FieldGetTrim"), {QStringLiteral("CODE_NR")}), QVariant(QStringLiteral("200")));
    EXPECT_EQ(client.call(QStringLiteral("Seek"), {QStringLiteral("400")}), QVariant(QStringLiteral("0")));
    EXPECT_EQ(client.get(QStringLiteral("EOF")), QVariant(QStringLiteral("1")));
    client.call(QStringLiteral("GoTop"));
    EXPECT_EQ(client.call(QStringLiteral("FieldGetTrim"), {QStringLiteral("CODE_NR")}), QVariant(QStringLiteral("100")));
    client.call(QStringLiteral("Skip"));
    EXPECT_EQ(client.call(QStringLiteral("FieldGetTrim"), {QStringLiteral("CODE_NR")}), QVariant(QStringLiteral("200")));
    EXPECT_EQ(client.call(QStringLiteral("RLock")), QVariant(QStringLiteral("1")));
    client.call(QStringLiteral("Unlock"));

    // A copy may not replace a table this program has open.
    EXPECT_EQ(client.call(QStringLiteral("CopyDB"), {kTable}), QVariant(QStringLiteral("0")));
    EXPECT_EQ(client.call(QStringLiteral("CopyDB"), {QStringLiteral("KOPIE")}), QVariant(QStringLiteral("1")));
    xbase::Table copy;
    copy.open(QStringLiteral("C:\\ZONARA\\DBK\\KOPIE.DBF"));
    EXPECT_EQ(copy.recCount(), 3);

    client.call(QStringLiteral("Close"));
    EXPECT_EQ(client.get(QStringLiteral("Used")), QVariant(QStringLiteral("0")));
}

} // namespace
