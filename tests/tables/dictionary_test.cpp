/*
 * Tests of the data dictionary, the tables DATABASE, STRUCTURE and INDEX with their CDX files. One
 * group checks that the shipped dictionary is generated once, matches PM_DB_FRM and dbAutoInc, and
 * has missing indexes rebuilt. Another group checks lookups, creation and order building against a
 * small dictionary that TestDictionary writes from pipe-separated text. All lookups match whole
 * names, ignoring case and surrounding blanks. Without a dictionary, the user is warned once per
 * call and lookups come back empty.
 */
#include "registerfixture.h"

#include "tables/chkindexfromdic.h"
#include "tables/chkstrucfromdic.h"
#include "tables/createfromdic.h"
#include "tables/dbstructure.h"
#include "tables/ensuredictionarytables.h"
#include "tables/getnewfields.h"
#include "tables/pm_db_frm.h"
#include "tables/structurerows.h"

#include "tables/server/dbautoinc.h"

#include "xbase/table.h"

#include <QTemporaryDir>

#include <algorithm>

using namespace registertest;

namespace {

// The rows with trimmed names, sorted by name: the order a table made from
// the dictionary has.
QList<xbase::FieldDef> byName(QList<xbase::FieldDef> rows)
{
    // Names are trimmed, then sorted with QString's case-sensitive comparison, so both sides of a
    // comparison get the same order.
    for (xbase::FieldDef &row : rows)
        row.name = row.name.trimmed();
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.name < b.name; });
    return rows;
}

bool sameRows(const QList<xbase::FieldDef> &a, const QList<xbase::FieldDef> &b)
{
    // True only for lists of equal length that match pair by pair in order, which is why callers
    // sort with byName first.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto &x, const auto &y) { return x.sameStructure(y); });
}

QStringList orderTexts(const QList<xbase::OrderDeclaration> &orders)
{
    QStringList texts;
    for (const xbase::OrderDeclaration &order : orders)
        texts.append(order.file.trimmed() + u' ' + order.name.trimmed() + u' ' + order.key.trimmed());
    return texts;
}

const QStringList kDictionaryFiles{QStringLiteral("DATABASE.DBF"), QStringLiteral("DATABASE.CDX"),
                                   QStringLiteral("STRUCTURE.DBF"), QStringLiteral("STRUCTURE.CDX"),
                                   QStringLiteral("INDEX.DBF"), QStringLiteral("INDEX.CDX")};

// A dictionary that lists the table PLAENE with a field NAME2 beside NAME.
class TestDictionary : public RegisterTest
{
protected:
    TestDictionary()
    {
        // The structure rows list NAME2 before NAME, out of name order, and INFO as a memo field
        // with an empty last column. GETDEFAULTVALUE returns that last column. The index rows give
        // PLAENE two orders keyed on UPPER of each name.
        writeTestDictionary(source.path(), QStringLiteral("20|PLAENE\n"),
                            QStringLiteral("20|NAME2|C|10|0|zwei\n20|NAME|C|20|0|eins\n20|INFO|M|10|0|\n"),
                            QStringLiteral("20|PLAENE|NAME|UPPER(NAME)\n20|PLAENE|NAME2|UPPER(NAME2)\n"));
    }

    // A member, so that the folder lives as long as the fixture.
    QTemporaryDir source;
};

} // namespace

TEST_F(RegisterTest, ShippedDictionaryIsGeneratedOnceAndDescribesTheRegister)
{
    ASSERT_TRUE(tables::ensureDictionaryTables());
    QMap<QString, QByteArray> first;
    for (const QString &file : kDictionaryFiles) {
        EXPECT_TRUE(fileExists(kWork + file)) << file.toStdString();
        first.insert(file, fileBytes(kWork + file));
    }

    // The second call leaves all six files byte for byte as the first one wrote them.
    ASSERT_TRUE(tables::ensureDictionaryTables());
    for (const QString &file : kDictionaryFiles)
        EXPECT_EQ(fileBytes(kWork + file), first.value(file)) << file.toStdString();

    DBSTRUCTURE dictionary;
    const QList<xbase::FieldDef> projects = dictionary.GETSTRUCTURE(QStringLiteral("PROJEKTE"));
    // Both sides go through byName, so only the set of fields is compared, not their stored order.
    EXPECT_TRUE(sameRows(byName(projects), byName(PM_DB_FRM::structure())));
    // creatableRows returns the dictionary rows already in name order.
    EXPECT_TRUE(sameRows(tables::creatableRows(projects), byName(projects))) << "fields come in name order";
    EXPECT_TRUE(sameRows(byName(dictionary.GETSTRUCTURE(QStringLiteral("AUTOINC"))), byName(dbAutoInc::structure())));
    EXPECT_EQ(orderTexts(dictionary.GETINDEX(QStringLiteral("PROJEKTE"))), orderTexts(PM_DB_FRM::orderList()));
    EXPECT_EQ(orderTexts(dictionary.GETINDEX(QStringLiteral("AUTOINC"))), orderTexts({dbAutoInc::order()}));
    EXPECT_EQ(orderTexts(dictionary.GETINDEX(QStringLiteral("STRUCTURE"))),
              QStringList{QStringLiteral("STRUCTURE NR STR(NR)+UPPER(NAME)")});
    // A leading part of a table name finds nothing.
    EXPECT_TRUE(dictionary.GETSTRUCTURE(QStringLiteral("PROJ")).isEmpty()) << "PROJ is not PROJEKTE";
    // The names come padded as stored.
    EXPECT_EQ(projects.first().name, QStringLiteral("AKT_ZEICH").leftJustified(10));
}

TEST_F(RegisterTest, MissingIndexFilesOfTheDictionaryAreBuilt)
{
    ASSERT_TRUE(tables::ensureDictionaryTables());
    const QByteArray structure = fileBytes(kWork + QStringLiteral("STRUCTURE.DBF"));
    // Only STRUCTURE.CDX is removed. The rebuild must recreate it without touching the table's
    // bytes.
    ASSERT_TRUE(QFile::remove(prefix.host(kWork + QStringLiteral("STRUCTURE.CDX"))));
    ASSERT_TRUE(tables::ensureDictionaryTables());
    EXPECT_TRUE(fileExists(kWork + QStringLiteral("STRUCTURE.CDX")));
    EXPECT_EQ(fileBytes(kWork + QStringLiteral("STRUCTURE.DBF")), structure);

    // The dictionary builds them itself as well.
    ASSERT_TRUE(QFile::remove(prefix.host(kWork + QStringLiteral("INDEX.CDX"))));
    DBSTRUCTURE dictionary;
    EXPECT_TRUE(fileExists(kWork + QStringLiteral("INDEX.CDX")));
    // PROJEKTE's two orders are found through the rebuilt INDEX.CDX.
    EXPECT_EQ(dictionary.GETINDEX(QStringLiteral("PROJEKTE")).size(), 2);
}

TEST_F(RegisterTest, DictionaryTextThatDoesNotParseMakesNoTable)
{
    QTemporaryDir source;
    // A table row with an extra column throws, and no DATABASE.DBF appears in the work folder.
    EXPECT_THROW(writeTestDictionary(source.path(), QStringLiteral("20|PLAENE|zu viel\n"), {}, {}),
                 std::runtime_error);
    EXPECT_FALSE(fileExists(kWork + QStringLiteral("DATABASE.DBF")));
}

TEST_F(TestDictionary, TablesAndFieldsAreFoundByTheirWholeName)
{
    DBSTRUCTURE dictionary;
    struct Case
    {
        QString table;
        int fields;
    };
    // " plaene " still finds PLAENE's three fields. The prefix "PLAEN", the longer "PLAENE2" and
    // an empty name find none.
    for (const Case &c : {Case{QStringLiteral("PLAENE"), 3}, Case{QStringLiteral(" plaene "), 3},
                          Case{QStringLiteral("PLAEN"), 0}, Case{QStringLiteral("PLAENE2"), 0},
                          Case{QString(), 0}}) {
        EXPECT_EQ(dictionary.GETSTRUCTURE(c.table).size(), c.fields) << c.table.toStdString();
        // A found table has the two orders, and an unknown one has none.
        EXPECT_EQ(dictionary.GETINDEX(c.table).size(), c.fields == 0 ? 0 : 2) << c.table.toStdString();
    }

    struct DefaultCase
    {
        QString table;
        QString field;
        QString value;
    };
    // Field names match ignoring case and blanks, as " name2 " shows. A partial name, a field with
    // no default and an unknown table all give an empty default.
    for (const DefaultCase &c : {DefaultCase{QStringLiteral("PLAENE"), QStringLiteral("NAME"), QStringLiteral("eins")},
                                 DefaultCase{QStringLiteral("plaene"), QStringLiteral(" name2 "), QStringLiteral("zwei")},
                                 DefaultCase{QStringLiteral("PLAENE"), QStringLiteral("NAM"), QString()},
                                 DefaultCase{QStringLiteral("PLAENE"), QStringLiteral("INFO"), QString()},
                                 DefaultCase{QStringLiteral("PLAEN"), QStringLiteral("NAME"), QString()}})
        EXPECT_EQ(dictionary.GETDEFAULTVALUE(c.table, c.field), c.value)
            << c.table.toStdString() << '.' << c.field.toStdString();
}

TEST(GetNewFields, AFieldCountsOnlyUnderItsWholeName)
{
    const QList<xbase::FieldDef> dictionary{{QStringLiteral("NAME      "), 'C', 20, 0},
                                            {QStringLiteral("INFO"), 'M', 10, 0},
                                            {QStringLiteral("STAND"), 'D', 8, 0}};
    const QList<xbase::FieldDef> table{{QStringLiteral("NAME2"), 'C', 10, 0}, {QStringLiteral("info"), 'M', 10, 0}};
    // The fields returned are those of the dictionary that the table lacks. Padded NAME is not
    // matched by NAME2, INFO is matched by "info", and STAND is missing. The dictionary's order
    // and padding are kept.
    const QList<xbase::FieldDef> added = GETNEWFIELDS(dictionary, table);
    ASSERT_EQ(added.size(), 2);
    EXPECT_EQ(added.at(0).name, QStringLiteral("NAME      "));
    EXPECT_EQ(added.at(1).name, QStringLiteral("STAND"));
}

TEST_F(TestDictionary, CreateFromDictionaryGivesTheFieldsInNameOrder)
{
    ASSERT_TRUE(CREATEFROMDIC(QStringLiteral("PLAENE_NEW")));
    xbase::Table table;
    table.open(kWork + QStringLiteral("PLAENE_NEW.DBF"));
    // Created as INFO, NAME, NAME2 although the dictionary lists NAME2 first, with an FPT memo
    // file.
    ASSERT_EQ(table.fieldCount(), 3);
    EXPECT_EQ(table.fieldName(1), QStringLiteral("INFO"));
    EXPECT_EQ(table.fieldName(2), QStringLiteral("NAME"));
    EXPECT_EQ(table.fieldName(3), QStringLiteral("NAME2"));
    EXPECT_EQ(table.memoFormat(), xbase::MemoFormat::Fpt);
    table.close();

    // An existing table is kept; a name the dictionary does not list makes nothing.
    EXPECT_FALSE(CREATEFROMDIC(QStringLiteral("PLAENE_NEW")));
    EXPECT_FALSE(CREATEFROMDIC(QStringLiteral("PLAEN")));
    EXPECT_FALSE(fileExists(kWork + QStringLiteral("PLAEN.DBF")));
    // A full path, the DBFNTX driver and the lower-case dictionary name "plaene" for a differently
    // named table: the memo file becomes KOPIE.DBT.
    ASSERT_TRUE(CREATEFROMDIC(QStringLiteral("C:\\ZONARA\\USR\\KOPIE"), QStringLiteral("DBFNTX"),
                              QStringLiteral("plaene")));
    EXPECT_TRUE(fileExists(QStringLiteral("C:\\ZONARA\\USR\\KOPIE.DBT")));
}

TEST_F(TestDictionary, OrdersAreCreatedFromTheDictionary)
{
    makeTable(kWork + QStringLiteral("PLAENE.DBF"),
              {{QStringLiteral("NAME"), 'C', 20, 0}, {QStringLiteral("NAME2"), 'C', 10, 0}},
              {{{{QStringLiteral("NAME"), QStringLiteral("Süd")}}}, {{{QStringLiteral("NAME"), QStringLiteral("Nord")}}}});
    xbase::Table table;
    table.open(kWork + QStringLiteral("PLAENE.DBF"));
    EXPECT_TRUE(CHKINDEXFROMDIC(table, QStringLiteral("PLAENE")));
    EXPECT_EQ(table.orders().orderNames(), (QStringList{QStringLiteral("NAME"), QStringLiteral("NAME2")}));
    ASSERT_TRUE(table.orders().setOrder(QStringLiteral("NAME")));
    // The order key is UPPER(NAME), so "NORD" finds the row stored as "Nord".
    EXPECT_TRUE(table.orders().seek(QStringLiteral("NORD")));
    EXPECT_FALSE(CHKINDEXFROMDIC(table, QStringLiteral("PLAEN")));
}

TEST_F(RegisterTest, WithoutTheDictionaryNothingIsListedAndTheUserIsWarned)
{
    // The plain fixture writes no dictionary. Each warning needs an Ok answer queued before the
    // call that raises it.
    ui.answerMessage(kv::MessageAnswer::Ok);
    DBSTRUCTURE dictionary;
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().caption, QStringLiteral("Dateninkonsistenz"));
    EXPECT_EQ(ui.messages().first().text, QStringLiteral("Ich konnte die Datenbanken nicht initialisieren!\r\n"
                                                         "Bitte installieren Sie das Programm neu!"));
    EXPECT_EQ(ui.messages().first().icon, kv::MessageIcon::Warning);
    EXPECT_FALSE(dictionary.isOpen());
    EXPECT_TRUE(dictionary.GETSTRUCTURE(QStringLiteral("PROJEKTE")).isEmpty());
    EXPECT_TRUE(dictionary.GETINDEX(QStringLiteral("PROJEKTE")).isEmpty());
    EXPECT_TRUE(dictionary.GETDEFAULTVALUE(QStringLiteral("PROJEKTE"), QStringLiteral("P_NR")).isEmpty());

    ui.answerMessage(kv::MessageAnswer::Ok);
    EXPECT_FALSE(CREATEFROMDIC(QStringLiteral("PROJEKTE_NEW")));
    ui.answerMessage(kv::MessageAnswer::Ok);
    EXPECT_FALSE(CHKSTRUCFROMDIC(QStringLiteral("AUTOINC")));
    // DBSTRUCTURE, CREATEFROMDIC and CHKSTRUCFROMDIC each warned once, three messages in all.
    EXPECT_EQ(ui.messages().size(), 3);
}
