#include "balances/services/chkflbilindex.h"
#include "balances/services/dbflbil.h"
#include "balances/services/dbflbildef.h"
#include "balances/services/schemawindow.h"

#include "platform/error/errorhandler.h"
#include "platform/ui/scriptedui.h"
#include "platform/winpath/winpath.h"

#include "tempprefix.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

#include "qtprinters.h"

namespace {

// Adds an element record: schema, name, kind, level, key number, parent name.
void addElement(dbFlBilDef &elements, int schema, const QString &name, int kind, int level, const QString &code,
                const QString &parent)
{
    elements.Append();
    elements.FieldPut(u"BIL_NR", schema);
    elements.FieldPut(u"NAME", name);
    elements.FieldPut(u"ART", kind);
    elements.FieldPut(u"EBENE", level);
    elements.FieldPut(u"CODE_NR", code);
    elements.FieldPut(u"PARENTNAME", parent);
    elements.SaveRecord();
}

} // namespace

// A fresh prefix with the work folder current and an error handler that records.
class BalancesTest : public ::testing::Test
{
protected:
    bool exists(const char *name) const
    {
        return winpath::Environment::instance().isFile(QStringLiteral("C:\\ZONARA\\DBK\\") + QString::fromLatin1(name));
    }

    testsupport::TempPrefix prefix;
    QList<kv::Error> handled;
    kv::ErrorHandlerScope handler{[this](const kv::Error &error) { handled.append(error); }};
};

TEST_F(BalancesTest, TheStartUpCheckPreparesBothSchemaTablesWithTheirOrders)
{
    CHKFLBILINDEX();

    for (const char *file : {"FLBIL.DBF", "FLBIL.CDX", "FLBILDEF.DBF", "FLBILDEF.CDX"})
        EXPECT_TRUE(exists(file)) << file;
    dbFlBil schemas;
    EXPECT_EQ(schemas.orders().orderNames(), QStringList{"FLBILN"});
    EXPECT_TRUE(schemas.orders().setOrder(QStringLiteral("FlBiln")));
    dbFlBilDef elements;
    EXPECT_EQ(elements.orders().orderNames(), QStringList({"EBENE", "CODE", "NAME", "PARENTNAME"}));
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(BalancesTest, TheCheckKeepsWhatTheTablesHoldAndRebuildsALostIndex)
{
    {
        dbFlBilDef elements;
        addElement(elements, 12, QStringLiteral("Summe"), 0, 1, {}, QStringLiteral("ROOT"));
        elements.Close();
    }
    QFile::remove(winpath::resolve(QStringLiteral("C:\\ZONARA\\DBK\\FLBILDEF.CDX")));

    CHKFLBILINDEX();

    EXPECT_TRUE(exists("FLBILDEF.CDX"));
    dbFlBilDef elements;
    EXPECT_EQ(elements.RECCOUNT(), 1);
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(BalancesTest, EveryElementKeyBeginsWithTheSchemaNumberInThreeCharacters)
{
    dbFlBilDef elements;
    addElement(elements, 120, QStringLiteral("Andere"), 1, 2, QStringLiteral("1010"), QStringLiteral("SUMME"));
    addElement(elements, 1, QStringLiteral("Erste"), 1, 2, QStringLiteral("1010"), QStringLiteral("SUMME"));
    addElement(elements, 12, QStringLiteral("Wohngebiet"), 1, 2, QStringLiteral("1010"), QStringLiteral("Summe"));
    addElement(elements, 12, QStringLiteral("Summe"), 0, 1, {}, QStringLiteral("ROOT"));

    struct Case
    {
        const char *order;
        QString key;
        QString found;  // the NAME found; empty: nothing found
    };
    const Case cases[] = {
        {"EBENE", QStringLiteral(" 12"), QStringLiteral("Summe")},  // the sum node first
        {"CODE", QStringLiteral(" 121010"), QStringLiteral("Wohngebiet")},
        {"NAME", QStringLiteral(" 12WOHNGEBIET"), QStringLiteral("Wohngebiet")},
        {"PARENTNAME", QStringLiteral(" 12SUMME"), QStringLiteral("Wohngebiet")},
        {"NAME", QStringLiteral(" 13"), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        ASSERT_TRUE(elements.orders().setOrder(QString::fromLatin1(c.order)));
        EXPECT_EQ(elements.orders().seek(c.key), !c.found.isEmpty());
        if (!c.found.isEmpty()) {
            EXPECT_EQ(elements.FieldGetTrim(u"NAME"), c.found);
        }
    }
}

TEST_F(BalancesTest, TheSchemaWindowIsNotThereYetAndTheUserIsTold)
{
    kv::ScriptedUi ui;
    kv::UiScope scope(ui.services());
    QWidget owner;

    EXPECT_EQ(balances::createSchemaWindow(&owner), nullptr);

    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().caption, "Flächenbilanz");
    EXPECT_EQ(ui.messages().first().owner, &owner);
}
