/*
 * Checks the balance helpers that need no table. They cover turning amounts into whole units and
 * text, including shifts to hectares and kilometres; saturating sums; grouping consecutive rows
 * into runs by key; and deriving sibling table paths and the drawing name from a path. Each test
 * runs a table of cases under SCOPED_TRACE.
 */
#include "balancefixture.h"

#include "balances/services/amounttext.h"
#include "balances/services/balancepaths.h"
#include "balances/services/balanceruns.h"

#include <gtest/gtest.h>

#include <limits>

#include "qtprinters.h"

namespace {

using balances::kHectareShift;
using balances::kKilometreShift;

TEST(AmountText, IsAPlainDecimalWithTheFieldsDecimalsAndConvertsExactly)
{
    struct Case
    {
        double value;
        int decimals;
        const char *text;
        const char *hectares;
        const char *kilometres;
    };
    const Case cases[] = {
        {20000, 2, "20000.00", "2", "20"},
        {2000, 2, "2000.00", "0.2", "2"},
        {25000, 0, "25000", "2.5", "25"},
        {2500, 2, "2500.00", "0.25", "2.5"},
        {1234567.89, 2, "1234567.89", "123.456789", "1234.56789"},
        {0, 2, "0.00", "0", "0"},
        {0.5, 3, "0.500", "0.00005", "0.0005"},
        {-12.5, 2, "-12.50", "-0.00125", "-0.0125"},
        {2.675, 2, "2.68", "0.000268", "0.00268"}, // half away from zero, as the text reads
        {7, 0, "7", "0.0007", "0.007"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The value is scaled by the field's decimals and rounded half away from zero: 2500 at two
        // decimals gives 250000 units.
        const qint64 units = balances::amountUnits(c.value, c.decimals);
        EXPECT_EQ(balances::amountText(units, c.decimals), c.text);
        // The cases show that the hectare shift divides by 10000 and the kilometre shift by 1000,
        // with trailing zeros dropped: 20000 m² gives "2" ha and "20" km.
        EXPECT_EQ(balances::shiftedAmountText(units, c.decimals, kHectareShift), c.hectares);
        EXPECT_EQ(balances::shiftedAmountText(units, c.decimals, kKilometreShift), c.kilometres);
    }
    // Sums far beyond a field stay whole and never wrap round.
    EXPECT_EQ(balances::addAmounts(std::numeric_limits<qint64>::max(), 1), std::numeric_limits<qint64>::max());
    // A value far too large gives 9007199254740992 units, shown here with two decimals.
    EXPECT_EQ(balances::amountText(balances::amountUnits(1e300, 2), 2), "90071992547409.92");
}

using balancestest::balanceRow;

// One line a run: key, name, sum, first row, row count.
QStringList runLines(const QList<balances::BalanceRow> &rows)
{
    QStringList out;
    // Each run prints as key|name|sum|first row|row count, with the first row counted from zero.
    for (const balances::BalanceRun &run : balances::balanceRuns(rows))
        out.append(QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(run.code, run.name)
                       .arg(run.amount)
                       .arg(run.firstRow)
                       .arg(run.rowCount));
    return out;
}

// Keys are trimmed at both ends and then compared case-sensitively; a run takes its trimmed name
// from its first row and sums the amounts, so 500 + 1500 gives 2000 over two rows starting at 0.
TEST(BalanceRuns, FollowConsecutiveRowsWhoseTrimmedKeysAreEqualExactly)
{
    struct Case
    {
        const char *what;
        QList<balances::BalanceRow> rows;
        QStringList runs;
    };
    const Case cases[] = {
        {"keys by case",
         {balanceRow("ab12", "a", 1), balanceRow("AB12", "b", 2), balanceRow("ab12", "c", 4)},
         {"ab12|a|1|0|1", "AB12|b|2|1|1", "ab12|c|4|2|1"}},
        {"blanks at either end",
         {balanceRow(" 1010 ", " Wohngebiet ", 500), balanceRow("1010", "anders", 1500),
          balanceRow("2000", "Gewerbe", 20000)},
         {"1010|Wohngebiet|2000|0|2", "2000|Gewerbe|20000|2|1"}},
        {"empty keys form one run to the end",
         {balanceRow("1", "x", 1), balanceRow("", "leer", 2), balanceRow("  ", "", 3)},
         {"1|x|1|0|1", "|leer|5|1|2"}},
        {"no rows", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(runLines(c.rows), c.runs);
    }
}

// Only an upper-case "FL_" at the start of the file name is replaced; folders are left as they
// are. A name without that prefix, in lower case or with FL_ only in the folder, yields an empty
// string.
TEST(BalancePaths, SiblingsReplaceOnlyTheLeadingFlOfTheFileName)
{
    struct Case
    {
        const char *areas;
        const char *lines;      // empty: no siblings
        const char *quantities;
    };
    const Case cases[] = {
        {"C:\\PROJ\\SACHDAT\\FL_PLAN1.DBF", "C:\\PROJ\\SACHDAT\\LI_PLAN1.DBF", "C:\\PROJ\\SACHDAT\\ME_PLAN1.DBF"},
        {"C:\\FL_PROJ\\FL_PLAN1.DBF", "C:\\FL_PROJ\\LI_PLAN1.DBF", "C:\\FL_PROJ\\ME_PLAN1.DBF"},
        {"C:\\PROJ\\FL_FL_X.DBF", "C:\\PROJ\\LI_FL_X.DBF", "C:\\PROJ\\ME_FL_X.DBF"},
        {"FL_PLAN1.DBF", "LI_PLAN1.DBF", "ME_PLAN1.DBF"},
        {"C:\\PROJ\\PLAN_FL_1.DBF", "", ""},
        {"C:\\PROJ\\fl_plan1.dbf", "", ""},
        {"C:\\FL_\\PLAN.DBF", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.areas);
        const QString areas = QString::fromLatin1(c.areas);
        EXPECT_EQ(balances::siblingTablePath(areas, u"LI_"), QString::fromLatin1(c.lines));
        EXPECT_EQ(balances::siblingTablePath(areas, u"ME_"), QString::fromLatin1(c.quantities));
    }
}

// Every exact-case "FL_" and ".DBF" is removed, in folders as well, so "FL_FL_X.DBF" loses both
// prefixes and "A.DBF.DBF" both extensions, while lower-case text stays as it is.
TEST(BalancePaths, TheDrawingNameTakesOutEveryFlAndDbfInExactCase)
{
    struct Case
    {
        const char *path;
        const char *name;
    };
    const Case cases[] = {
        {"C:\\PROJ\\SACHDAT\\FL_PLAN1.DBF", "C:\\PROJ\\SACHDAT\\PLAN1"},
        {"C:\\FL_PROJ\\FL_FL_X.DBF", "C:\\PROJ\\X"},
        {"C:\\PROJ\\fl_plan.dbf", "C:\\PROJ\\fl_plan.dbf"},
        {"C:\\PROJ\\FL_A.DBF.DBF", "C:\\PROJ\\A"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(balances::drawingName(QString::fromLatin1(c.path)), QString::fromLatin1(c.name));
    }
}

} // namespace
