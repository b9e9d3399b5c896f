/*
 * Checks evaluateSchema, which turns balance rows (key code, name, amount, object id) and a
 * schema's element records into an info line and a print list. The info line counts the rows read
 * and the rows that match no area. The print list is the tree, each group carrying the sum of the
 * rows below it. The helpers build elements the way the schema editor stores them. lines()
 * flattens each entry to "level text", adding the object id for areas. One test reads the worked
 * example from the real tables, and the last checks that a reused SchemaEvaluation gives the same
 * result as a fresh one whatever it evaluated before.
 */
#include "balancefixture.h"

#include "balances/services/balancerows.h"
#include "balances/services/dbflbildef.h"
#include "balances/services/flserver.h"
#include "balances/services/schemaevaluation.h"

#include "platform/error/errorhandler.h"
#include "platform/text/lettercase.h"

#include "tempprefix.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

using balances::BalanceRow;
using balances::SchemaElement;

namespace {

// Element records as the schema editor writes them: names as typed, parents in upper case.
SchemaElement sumNode(const QString &name)
{
    // A sum node has no code and names ROOT as its parent.
    return {name, 0, {}, QStringLiteral("ROOT")};
}

SchemaElement group(const QString &name, const QString &parent)
{
    // The parent is upper-cased with kv::upper, so group("Wohnbau", "Bauflächen") stores
    // "BAUFLÄCHEN".
    return {name, 0, {}, kv::upper(parent)};
}

SchemaElement area(const QString &code, const QString &parent)
{
    // Named code plus " Typ"; the expected trees print the rows' names for areas, never this name.
    return {code + QStringLiteral(" Typ"), 1, code, kv::upper(parent)};
}

// Amounts are given in whole units of the last decimal.
BalanceRow row(const QString &code, const QString &name, qint64 amount, const QString &id = {})
{
    // With 2 decimals, 120000 prints as 1200.00 m² and 5 as 0.05 m².
    return balancestest::balanceRow(code, name, amount, id);
}

// One line a print entry: level, text, and for areas their object id.
QStringList lines(const QList<balances::PrintEntry> &list)
{
    QStringList out;
    for (const balances::PrintEntry &entry : list) {
        QString line = QString::number(entry.level) + u' ' + entry.text;
        // Every area line gets " id=", even when the row has no id, as in "3 Straße    (300.00 m²)
        // id=".
        if (entry.kind == 1)
            line += QStringLiteral(" id=") + entry.objectId;
        out.append(line);
    }
    return out;
}

// The schema of the worked example.
const QList<SchemaElement> kExample{sumNode("Gesamtfläche"),      group("Bauflächen", "Gesamtfläche"),
                                    group("Wohnbau", "Bauflächen"), area("10110", "Wohnbau"),
                                    area("10120", "Bauflächen"),    group("Verkehr", "Gesamtfläche"),
                                    area("60110", "Verkehr")};

// Sums: Wohnbau 800 + 1200 = 2000, Bauflächen 2000 + 500 = 2500, Verkehr 300, and the total is
// 2800. The 90110 row adds nothing here.
const QStringList kExampleTree{
    "1 GESAMTFLÄCHE    (2800.00 m²)",
    "2 VERKEHR    (300.00 m²)",
    "3 Straße    (300.00 m²) id=",
    "2 BAUFLÄCHEN    (2500.00 m²)",
    "3 WOHNBAU    (2000.00 m²)",
    "4 Wohngebiet    (800.00 m²) id=1B",
    "4 Wohngebiet    (1200.00 m²) id=1A",
    "3 Mischgebiet    (500.00 m²) id=",
};

// Five rows read; only the 90110 row has no area in kExample.
const QString kExampleInfo = QStringLiteral("5 Flächen vorhanden, 1 Flächen nicht im Schema enthalten!");

// Two schemas of the nesting examples: A1 directly in G1 beside G2 (first)
// or G2 holding G3 (second).
const QList<SchemaElement> kNestedBeside{sumNode("S"), group("G1", "S"), area("1", "G1"), group("G2", "G1"),
                                         area("2", "G2")};
const QList<SchemaElement> kNestedDeep{sumNode("S"),      group("G1", "S"),  area("1", "G1"), group("G2", "G1"),
                                       group("G3", "G2"), area("3", "G3")};

// The first amount, 123456750, prints as 1234567.50 at 2 decimals. The 1200 rows under key 77
// match no area, which gives 1201 read and 1200 undefined.
QList<BalanceRow> manyUndefined()
{
    QList<BalanceRow> rows{row("1", "Fläche", 123456750)};
    for (int i = 0; i < 1200; ++i)
        rows.append(row("77", "fremd", 100));
    return rows;
}

struct Case
{
    const char *what;
    QList<SchemaElement> schema;
    QList<BalanceRow> rows;
    int decimals;
    QString info;
    QStringList tree;
};

TEST(SchemaEvaluation, GivesTheInfoLineAndTheTreeInDepthFirstOrder)
{
    // The amounts are in hundredths. The 90110 row only adds to the undefined count.
    const QList<BalanceRow> exampleRows{row("10110", "Wohngebiet", 120000, "1A"),
                                        row("10110", "Wohngebiet", 80000, "1B"), row("10120", "Mischgebiet", 50000),
                                        row("60110", "Straße", 30000), row("90110", "Sondergebiet", 5000)};
    // S is 10.00 for A directly in G1 plus 5.00 for B in G2, so 15.00. The same tree is expected
    // whichever row comes first.
    const QStringList beside{"1 S    (15.00 m²)", "2 G1    (15.00 m²)", "3 G2    (5.00 m²)",
                             "4 B    (5.00 m²) id=b", "3 A    (10.00 m²) id=a"};
    // G3 passes C's 5.00 up through G2 to G1, which adds A's 10.00.
    const QStringList deep{"1 S    (15.00 m²)",      "2 G1    (15.00 m²)",      "3 G2    (5.00 m²)",
                           "4 G3    (5.00 m²)",      "5 C    (5.00 m²) id=c", "3 A    (10.00 m²) id=a"};

    // An area whose code is exactly the key, compared regardless of case, is taken over an earlier
    // area whose code merely begins with it, as 1011 over 10110. Otherwise a shorter key goes to
    // the first area it begins. A missing parent, a cycle, a node that is its own parent or a
    // second ROOT keeps its areas out of the tree, and they are counted as not in the schema.
    const Case cases[] = {
        {"the worked example", kExample, exampleRows, 2, kExampleInfo, kExampleTree},
        {"a group beside an area", kNestedBeside, {row("1", "A", 1000, "a"), row("2", "B", 500, "b")}, 2,
         "2 Flächen vorhanden", beside},
        {"the same, rows the other way round", kNestedBeside, {row("2", "B", 500, "b"), row("1", "A", 1000, "a")}, 2,
         "2 Flächen vorhanden", beside},
        {"groups three deep", kNestedDeep, {row("1", "A", 1000, "a"), row("3", "C", 500, "c")}, 2,
         "2 Flächen vorhanden", deep},
        {"the same, rows the other way round", kNestedDeep, {row("3", "C", 500, "c"), row("1", "A", 1000, "a")}, 2,
         "2 Flächen vorhanden", deep},
        {"an area under the sum node",
         {sumNode("Summe"), area("1", "Summe"), group("Grün", "Summe"), area("2", "Grün")},
         {row("1", "direkt", 100, "d"), row("2", "Park", 50, "p")},
         0,
         "2 Flächen vorhanden",
         {"1 SUMME    (150 m²)", "2 GRÜN    (50 m²)", "3 Park    (50 m²) id=p", "2 direkt    (100 m²) id=d"}},
        {"all rows undefined", kExample, {row("9", "x", 1), row("70", "y", 2), row("X", "z", 3)}, 2,
         "3 Flächen vorhanden, 3 Flächen nicht im Schema enthalten!", {}},
        {"a schema without elements", {}, {row("10110", "x", 1)}, 2,
         "1 Flächen vorhanden, 1 Flächen nicht im Schema enthalten!", {}},
        {"no rows", kExample, {}, 2, "0 Flächen vorhanden", {}},
        {"a shorter key goes to the first area it begins",
         {sumNode("S"), group("Wohnen", "S"), area("10110", "Wohnen"), group("Verkehr", "S"), area("60110", "Verkehr")},
         {row("101", "kurz", 700, "k")},
         2,
         "1 Flächen vorhanden",
         {"1 S    (7.00 m²)", "2 WOHNEN    (7.00 m²)", "3 kurz    (7.00 m²) id=k"}},
        {"an area of exactly that key comes first; case does not count",
         {sumNode("S"), group("Lang", "S"), area("10110", "Lang"), group("Kurz", "S"), area("1011", "Kurz"),
          group("Wa", "S"), area("WA1", "Wa")},
         {row("1011", "genau", 100, "g"), row("wa1", "klein", 200, "w")},
         2,
         "2 Flächen vorhanden",
         {"1 S    (3.00 m²)", "2 WA    (2.00 m²)", "3 klein    (2.00 m²) id=w", "2 KURZ    (1.00 m²)",
          "3 genau    (1.00 m²) id=g"}},
        {"empty keys and leading blanks are undefined", kExample,
         {row({}, "leer", 100), row(" 10110", "versetzt", 100), row("60110", "Straße", 100)}, 2,
         "3 Flächen vorhanden, 2 Flächen nicht im Schema enthalten!",
         {"1 GESAMTFLÄCHE    (1.00 m²)", "2 VERKEHR    (1.00 m²)", "3 Straße    (1.00 m²) id="}},
        {"areas named like their group stay leaves",
         {sumNode("Gesamt"), group("Wohngebiet", "Gesamt"), area("10110", "Wohngebiet")},
         {row("10110", "WOHNGEBIET", 100, "A"), row("10110", "WOHNGEBIET", 50, "B"),
          row("10110", "Wohngebiet", 25, "C")},
         2,
         "3 Flächen vorhanden",
         {"1 GESAMT    (1.75 m²)", "2 WOHNGEBIET    (1.75 m²)", "3 Wohngebiet    (0.25 m²) id=C",
          "3 WOHNGEBIET    (0.50 m²) id=B", "3 WOHNGEBIET    (1.00 m²) id=A"}},
        {"parent names that differ in case name one group",
         {sumNode("S"), group("Grün", "S"), {"1 Park", 1, "1", "Grün"}, area("2", "Grün")},
         {row("1", "Park", 100, "p"), row("2", "Wiese", 100, "w")},
         2,
         "2 Flächen vorhanden",
         {"1 S    (2.00 m²)", "2 Grün    (2.00 m²)", "3 Wiese    (1.00 m²) id=w", "3 Park    (1.00 m²) id=p"}},
        {"a missing parent cuts its areas off",
         {sumNode("S"), group("Verkehr", "S"), area("60110", "Verkehr"), area("10110", "Wohnen"),
          group("Grün", "Wald"), area("80110", "Grün")},
         {row("10110", "ohne", 100), row("60110", "Straße", 50, "s"), row("80110", "Park", 10)},
         2,
         "3 Flächen vorhanden, 2 Flächen nicht im Schema enthalten!",
         {"1 S    (0.50 m²)", "2 VERKEHR    (0.50 m²)", "3 Straße    (0.50 m²) id=s"}},
        {"a cycle and a second ROOT end and cut their areas off",
         {sumNode("S"), group("A", "B"), group("B", "A"), area("1", "A"), group("Zweite", "ROOT"),
          area("2", "Zweite"), group("Selbst", "Selbst"), area("3", "Selbst"), area("4", "S")},
         {row("1", "im Kreis", 1), row("2", "unter Zweite", 2), row("3", "unter sich", 3), row("4", "gut", 4, "g")},
         0,
         "4 Flächen vorhanden, 3 Flächen nicht im Schema enthalten!",
         {"1 S    (4 m²)", "2 gut    (4 m²) id=g"}},
        {"counts and sums above a thousand have no separators", {sumNode("S"), area("1", "S")}, manyUndefined(), 2,
         "1201 Flächen vorhanden, 1200 Flächen nicht im Schema enthalten!",
         {"1 S    (1234567.50 m²)", "2 Fläche    (1234567.50 m²) id="}},
        {"three decimals, summed without drift", {sumNode("S"), area("1", "S")},
         {row("1", "a", 1), row("1", "b", 1), row("1", "c", 1001)}, 3, "3 Flächen vorhanden",
         {"1 S    (1.003 m²)", "2 c    (1.001 m²) id=", "2 b    (0.001 m²) id=", "2 a    (0.001 m²) id="}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Decimals set the places of amounts: at three, 1 + 1 + 1001 gives 1.003; at none, 100 +
        // 50 prints as 150.
        const balances::SchemaEvaluation result = balances::evaluateSchema(c.rows, c.schema, c.decimals);
        EXPECT_EQ(result.infoLine(), c.info);
        EXPECT_EQ(lines(result.printList()), c.tree);
    }
}

TEST(SchemaEvaluation, PrintEntriesCarryNamesKindsAndObjectIds)
{
    // One row each for Wohnbau and Verkehr, so no area of 10120 appears and Bauflächen holds only
    // Wohnbau.
    const QList<BalanceRow> rows{row("10110", "Wohngebiet", 120000, "1A"), row("60110", "Straße", 30000, "7")};
    const balances::SchemaEvaluation result = balances::evaluateSchema(rows, kExample, 2);

    struct Expected
    {
        const char *name;
        int level;
        int kind;
        const char *objectId;
    };
    // Bauflächen was met after Verkehr (on the way up from Wohnbau), so it comes first.
    const Expected expected[] = {{"GESAMTFLÄCHE", 1, 0, ""}, {"BAUFLÄCHEN", 2, 0, ""}, {"WOHNBAU", 3, 0, ""},
                                 {"Wohngebiet", 4, 1, "1A"},  {"VERKEHR", 2, 0, ""},    {"Straße", 3, 1, "7"}};
    // Six entries: four groups with empty object ids and upper-case names, and two areas carrying
    // their rows' ids.
    ASSERT_EQ(result.printList().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(result.printList()[i].name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(result.printList()[i].level, expected[i].level);
        EXPECT_EQ(result.printList()[i].kind, expected[i].kind);
        EXPECT_EQ(result.printList()[i].objectId, QString::fromUtf8(expected[i].objectId));
    }
    // Both rows find an area, so none is undefined.
    EXPECT_EQ(result.rowsRead(), 2);
    EXPECT_EQ(result.rowsUndefined(), 0);
}

// The worked example as the schema page gets it: the rows of an FL_ table read
// through FLSERVER, the schema's records from the element table.
TEST(SchemaEvaluation, TheWorkedExampleFromTheTables)
{
    testsupport::TempPrefix prefix;
    QList<kv::Error> handled;
    // Any error reported while the tables are written or read is collected here; the test expects
    // none.
    kv::ErrorHandlerScope handler{[&](const kv::Error &error) { handled.append(error); }};
    const QString path = balancestest::kFolder + QStringLiteral("FL_PLAN1");
    // Here the amounts are whole units: 1200 prints as 1200.00, where row() takes 120000 for the
    // same area.
    balancestest::makeBalanceTable(path, 2,
                                   {{"90110", "Sondergebiet", 50}, {"60110", "Straße", 300},
                                    {"10110", "Wohngebiet", 1200, "1A"}, {"10120", "Mischgebiet", 500},
                                    {"10110", "Wohngebiet", 800, "1B"}});
    // Schema 70 holds the same elements without codes. Schema 7 gives the example tree only if
    // schemaElements(7) leaves 70's records out.
    for (const int schema : {7, 70}) {
        QList<balancestest::Element> records;
        for (const SchemaElement &element : kExample)
            records.append({element.name, element.kind, schema == 7 ? element.code : QString(), element.parentName});
        balancestest::writeSchema(schema, QStringLiteral("Schema %1").arg(schema), records);
    }
    dbFlBilDef elements;
    FLSERVER table(path);

    // The rows come with the table's number of decimals, passed on to the evaluation.
    const balances::BalanceRows rows = balances::readBalanceRows(table);
    const balances::SchemaEvaluation result =
        balances::evaluateSchema(rows.rows, elements.schemaElements(7), rows.amountDecimals);

    EXPECT_EQ(result.infoLine(), kExampleInfo);
    EXPECT_EQ(lines(result.printList()), kExampleTree);
    EXPECT_TRUE(handled.isEmpty());
}

} // namespace

namespace {

// The viewer evaluates again with the evaluation it has, whose memory serves
// each next one: whatever came before, the result is what a fresh evaluation
// gives, and the lines are only those of the tree.
TEST(SchemaEvaluation, EvaluatingAgainGivesWhatAFreshEvaluationGives)
{
    struct Case
    {
        const char *what;
        QList<SchemaElement> schema;
        QList<BalanceRow> rows;
        int decimals;
    };
    // The 99999 row matches no area, so the info line also reports an undefined row.
    const QList<BalanceRow> example{row("10110", "Wohngebiet", 120000, "1A"), row("99999", "fremd", 5),
                                    row("60110", "Straße", 30000, "7"), row("10120", "Misch", 100, "M")};
    const Case cases[] = {
        {"the example", kExample, example, 2},
        {"a missing parent", {sumNode("S"), group("Grün", "Wald"), area("80110", "Grün"), area("60110", "S")},
         {row("80110", "Park", 10), row("60110", "Straße", 50, "s")}, 2},
        {"no row in the schema", kExample, {row("1", "a", 1), row("2", "b", 2)}, 0},
        {"no rows", kExample, {}, 2},
        {"the example in three decimals", kExample, example, 3},
        {"one area under the sum node", {sumNode("S"), area("1", "S")}, {row("1", "a", 7, "x")}, 2},
    };
    // One evaluation runs all cases forward, then backward, so each case follows a different
    // predecessor than before.
    balances::SchemaEvaluation again;
    const auto check = [&](const Case &c) {
        SCOPED_TRACE(c.what);
        again.evaluate(c.rows, c.schema, c.decimals);
        const balances::SchemaEvaluation fresh = balances::evaluateSchema(c.rows, c.schema, c.decimals);
        EXPECT_EQ(again.infoLine(), fresh.infoLine());
        EXPECT_EQ(lines(again.printList()), lines(fresh.printList()));
        // There is one line for each print entry and none beyond the tree.
        EXPECT_EQ(again.lines().size(), size_t(fresh.printList().size()));
        EXPECT_EQ(again.rowsRead(), c.rows.size());
        // The rows are the caller's, shared: the evaluation holds no copy of them.
        if (!c.rows.isEmpty())
            EXPECT_EQ(again.rows().constData(), c.rows.constData());
        // Each line's parent is the line of the element it belongs to.
        for (size_t i = 0; i < again.lines().size(); ++i) {
            // A line with a negative parent is a root and is compared as 0 with 0. Any other line
            // must sit one level below its parent line.
            const int parent = again.lines()[i].parent;
            EXPECT_EQ(parent < 0 ? 0 : again.lines()[size_t(parent)].level + 1, parent < 0 ? 0 : again.lines()[i].level);
        }
    };
    for (const Case &c : cases)
        check(c);
    for (auto c = std::rbegin(cases); c != std::rend(cases); ++c)
        check(*c);
    // After clear() there are no lines, and the info line reports zero rows.
    again.clear();
    EXPECT_TRUE(again.lines().empty());
    EXPECT_EQ(again.infoLine(), "0 Flächen vorhanden");
}

} // namespace
