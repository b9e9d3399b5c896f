#include "balances/services/chkflbilindex.h"
#include "balances/services/dbflbil.h"
#include "balances/services/dbflbildef.h"

#include "platform/error/errorhandler.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

#include "tempprefix.h"

#include <QSet>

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
        // Schema 12 never finds schema 1 or 120, nor they it.
        {"CODE", QStringLiteral(" 12"), QStringLiteral("Summe")},
        {"EBENE", QStringLiteral("  1"), QStringLiteral("Erste")},
        {"PARENTNAME", QStringLiteral("120"), QStringLiteral("Andere")},
        {"NAME", QStringLiteral(" 12ERSTE"), QString()},
        {"NAME", QStringLiteral(" 12ANDERE"), QString()},
        {"CODE", QStringLiteral("  11010"), QStringLiteral("Erste")},
        // Order names are found without regard to case.
        {"ebene", QStringLiteral(" 12"), QStringLiteral("Summe")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order + (u' ' + c.key).toStdString());
        ASSERT_TRUE(elements.orders().setOrder(QString::fromLatin1(c.order)));
        EXPECT_EQ(elements.orders().seek(c.key), !c.found.isEmpty());
        if (!c.found.isEmpty()) {
            EXPECT_EQ(elements.FieldGetTrim(u"NAME"), c.found);
        }
    }

    // A schema's elements, read by its number alone.
    const auto namesOf = [&](int schema) {
        QStringList names;
        for (const balances::SchemaElement &element : elements.schemaElements(schema))
            names.append(element.name);
        return names;
    };
    ASSERT_TRUE(elements.orders().setOrder(QStringLiteral("NAME")));
    EXPECT_EQ(namesOf(12), QStringList({"Summe", "Wohngebiet"}));
    EXPECT_EQ(namesOf(1), QStringList{"Erste"});
    EXPECT_EQ(namesOf(120), QStringList{"Andere"});
    EXPECT_EQ(namesOf(0), QStringList());
    EXPECT_EQ(namesOf(1000), QStringList());
    EXPECT_EQ(elements.orders().orderName(), "NAME");

    // The schema table's name order, as the evaluation page names it.
    dbFlBil schemas;
    for (const char *name : {"Zwölf", "Bebauungsplan Nord", "bebauungsplan"}) {
        schemas.Append();
        schemas.FieldPut(u"BIL_NR", 12);
        schemas.FieldPut(u"NAME", QString::fromUtf8(name));
        schemas.SaveRecord();
    }
    ASSERT_TRUE(schemas.orders().setOrder(QStringLiteral("FlBiln")));
    EXPECT_EQ(schemas.orders().orderName(), "FLBILN");
    ASSERT_TRUE(schemas.orders().seek(QStringLiteral("BEBAUUNGSPLAN")));
    EXPECT_EQ(schemas.FieldGetTrim(u"NAME"), "bebauungsplan");
    EXPECT_TRUE(schemas.orders().seek(QStringLiteral("ZWÖLF")));
    EXPECT_FALSE(schemas.orders().seek(QStringLiteral("Zwölf")));
}

TEST_F(BalancesTest, AnElementIsDeletedOnlyUnderItsOwnLock)
{
    dbFlBilDef elements;
    addElement(elements, 12, QStringLiteral("Summe"), 0, 1, {}, QStringLiteral("ROOT"));
    addElement(elements, 12, QStringLiteral("1010 Wohngebiet"), 1, 2, QStringLiteral("1010"), QStringLiteral("SUMME"));
    dbFlBilDef other;
    other.goTo(2);
    ASSERT_TRUE(other.lockRecord());

    elements.goTo(2);
    EXPECT_FALSE(elements.deleteElement());
    other.goTo(2);
    EXPECT_FALSE(other.isDeleted());
    EXPECT_EQ(other.FieldGetTrim(u"CODE_NR"), "1010");
    EXPECT_EQ(elements.schemaElements(12).size(), 2);

    other.unlock();
    elements.goTo(2);
    EXPECT_TRUE(elements.deleteElement());
    EXPECT_FALSE(elements.isLocked(2));
    // Emptied and deleted: no key of any schema, and no reader sees it.
    other.setHideDeleted(false);
    other.goTo(2);
    EXPECT_TRUE(other.isDeleted());
    EXPECT_EQ(other.FieldGet(u"BIL_NR").toInt(), 0);
    EXPECT_EQ(other.FieldGetTrim(u"NAME"), "");
    EXPECT_EQ(other.FieldGetTrim(u"PARENTNAME"), "");
    ASSERT_TRUE(elements.orders().setOrder(QStringLiteral("CODE")));
    EXPECT_FALSE(elements.orders().seek(QStringLiteral(" 121010")));
    EXPECT_EQ(elements.schemaElements(12).size(), 1);
    EXPECT_TRUE(handled.isEmpty());
}

// The editor deletes, adds and packs in any order; the tree is built from
// order "EBENE", which must still give every parent before its children.
TEST_F(BalancesTest, AfterDeletesAppendsAndAPackParentsStillComeFirst)
{
    dbFlBilDef elements;
    addElement(elements, 5, QStringLiteral("Gesamt"), 0, 1, {}, QStringLiteral("ROOT"));
    addElement(elements, 5, QStringLiteral("Alt"), 0, 2, {}, QStringLiteral("GESAMT"));
    addElement(elements, 5, QStringLiteral("Bau"), 0, 2, {}, QStringLiteral("GESAMT"));
    addElement(elements, 5, QStringLiteral("1010 Wohn"), 1, 2, QStringLiteral("1010"), QStringLiteral("ALT"));
    addElement(elements, 6, QStringLiteral("Andere"), 0, 1, {}, QStringLiteral("ROOT"));
    // The group "Alt" with its area goes; a new group under "Bau" and an area in it come.
    for (const qint64 record : {2, 4}) {
        elements.goTo(record);
        ASSERT_TRUE(elements.deleteElement());
    }
    addElement(elements, 5, QStringLiteral("Wohnen"), 0, 2, {}, QStringLiteral("BAU"));
    addElement(elements, 5, QStringLiteral("1010 Wohn"), 1, 2, QStringLiteral("1010"), QStringLiteral("WOHNEN"));
    addElement(elements, 5, QStringLiteral("2020 Misch"), 1, 2, QStringLiteral("2020"), QStringLiteral("BAU"));
    elements.pack();
    EXPECT_EQ(elements.RECCOUNT(), 6);

    const QList<balances::SchemaElement> schema = elements.schemaElements(5);

    QStringList names;
    for (const balances::SchemaElement &element : schema)
        names.append(element.name);
    EXPECT_EQ(names, QStringList({"Gesamt", "Bau", "Wohnen", "1010 Wohn", "2020 Misch"}));
    QSet<QString> seen;
    for (const balances::SchemaElement &element : schema) {
        EXPECT_TRUE(element.parentName == u"ROOT" || seen.contains(element.parentName)) << element.name.toStdString();
        seen.insert(kv::upper(element.name));
    }
    EXPECT_TRUE(handled.isEmpty());
}
