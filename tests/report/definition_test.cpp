/*
 * Tests that readReportDefinition turns a JSON layout into a report definition, and that
 * scaledNumberText formats scaled fixed-point numbers. The first test reads one document that uses
 * every key and checks each parsed field, including the values left when a key is missing. The
 * second feeds broken or out-of-range documents and expects no definition and a non-empty reason.
 * The third pins the column limit, and the last traces stored units through division and rounding
 * to text.
 */
#include "report/reportdefinition.h"
#include "report/reportlines.h"

#include <gtest/gtest.h>

namespace {

using report::readReportDefinition;

} // namespace

TEST(ReportDefinition, ReadsEveryPartOfTheLayout)
{
    // One document carrying every key the reader knows: two tables (the second given only by
    // alias), three columns that between them use width, divisor, alignment, decimals, sum and
    // indent, a group and a total caption.
    const QByteArray bytes = R"json({
        "title": "Flächenbilanz",
        "orientation": "landscape",
        "tables": [{"alias": "fl_bi", "file": "FL.DBF", "order": "CODE_NR", "key": "UPPER(CODE_NR)"},
                   {"alias": "zweite"}],
        "columns": [{"field": "CODE_NR", "caption": "Schlüssel", "width": 12},
                    {"field": "FLAECHE", "divisor": 10000, "caption": "ha", "align": "right", "decimals": 4, "sum": true},
                    {"field": "F", "align": "center", "indent": true}],
        "group": {"field": "CODE_NR", "heading": "Gruppe {value}", "sum": "Summe {value}"},
        "total": "Gesamt"})json";
    QString error;
    const auto definition = readReportDefinition(bytes, &error);
    // ASSERT stops the test on a failed read, so the dereferences below never touch an empty
    // result, and the reason is printed with it.
    ASSERT_TRUE(definition) << error.toStdString();
    EXPECT_EQ(definition->title, QStringLiteral("Flächenbilanz"));
    EXPECT_TRUE(definition->landscape);
    ASSERT_EQ(definition->tables.size(), 2);
    EXPECT_EQ(definition->tables[0].file, QStringLiteral("FL.DBF"));
    // The table's "key" expression, not its "order" name, is what lands in orderKey.
    EXPECT_EQ(definition->tables[0].orderKey, QStringLiteral("UPPER(CODE_NR)"));
    // A table given only by alias keeps an empty file name.
    EXPECT_TRUE(definition->tables[1].file.isEmpty());
    ASSERT_EQ(definition->columns.size(), 3);
    EXPECT_EQ(definition->columns[0].width, 12);
    EXPECT_EQ(definition->columns[0].decimals, -1) << "the field's own decimals";
    EXPECT_EQ(definition->columns[1].divisor, 10000);
    EXPECT_EQ(definition->columns[1].alignment, report::ColumnAlignment::Right);
    EXPECT_EQ(definition->columns[1].decimals, 4);
    EXPECT_TRUE(definition->columns[1].sum);
    EXPECT_TRUE(definition->columns[2].indent);
    EXPECT_EQ(definition->columns[2].alignment, report::ColumnAlignment::Center);
    ASSERT_TRUE(definition->group);
    EXPECT_EQ(definition->group->heading, QStringLiteral("Gruppe {value}"));
    EXPECT_EQ(definition->group->sumCaption, QStringLiteral("Summe {value}"));
    EXPECT_EQ(definition->totalCaption, QStringLiteral("Gesamt"));
}

// What is no definition is refused with a reason, never half read.
TEST(ReportDefinition, RefusesWhatIsNoDefinition)
{
    const QByteArray table = R"("tables": [{"alias": "a"}])";
    const QByteArray column = R"("columns": [{"field": "F"}])";
    // Wraps a fragment in an object that already has a title, so each case below lacks or breaks
    // just one thing.
    const auto with = [&](const QByteArray &rest) { return "{\"title\": \"T\", " + rest + "}"; };
    // The cases cover empty or non-object input, truncated JSON, a missing title, a missing or
    // empty list, a bad column value (wrong type, out of range, fractional, zero divisor, unknown
    // alignment), a non-object column, an order without a key, a group without a field, a total of
    // the wrong type, an unknown orientation, and over-long strings (251-character field,
    // 70000-character total).
    const QByteArray cases[] = {
        "",
        "[1, 2]",
        "{\"title\": ",
        with(table),                                                  // no columns
        with(column),                                                 // no tables
        "{" + table + ", " + column + "}",                            // no title
        with(R"("tables": [], )" + column),                           // empty list
        with(table + R"(, "columns": [{"field": ""}])"),              // a column without a field
        with(table + R"(, "columns": [{"field": "F", "align": "links"}])"),
        with(table + R"(, "columns": [{"field": "F", "decimals": 9}])"),
        with(table + R"(, "columns": [{"field": "F", "decimals": 1.5}])"),
        with(table + R"(, "columns": [{"field": "F", "divisor": 0}])"),
        with(table + R"(, "columns": [{"field": "F", "width": "breit"}])"),
        with(table + R"(, "columns": [{"field": "F", "sum": 1}])"),
        with(table + R"(, "columns": [7])"),
        with(R"("tables": [{"alias": "a", "order": "NR"}], )" + column), // an order without its key
        with(table + ", " + column + R"(, "group": {"heading": "x"})"),
        with(table + ", " + column + R"(, "title2": 1, "total": 5)"),
        with(table + ", " + column + R"(, "orientation": "quer")"),
        with(table + R"(, "columns": [{"field": ")" + QByteArray(251, 'F') + R"("}])"),
        with(table + ", " + column + R"(, "total": ")" + QByteArray(70000, 'x') + R"("})"),
    };
    for (const QByteArray &bytes : cases) {
        // Only the first 120 bytes are traced, so the 70000-byte case does not flood the failure
        // output.
        SCOPED_TRACE(bytes.left(120).toStdString());
        QString error;
        EXPECT_FALSE(readReportDefinition(bytes, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(ReportDefinition, RefusesMoreColumnsThanAPageHolds)
{
    // 33 columns must be refused; chopping off one leaves 32, which must be accepted, so the limit
    // sits at exactly 32.
    QByteArray columns;
    for (int i = 0; i < 33; ++i)
        columns += QByteArray(i ? "," : "") + R"({"field": "F"})";
    EXPECT_FALSE(readReportDefinition(R"({"title": "T", "tables": [{"alias": "a"}], "columns": [)" + columns + "]}"));
    columns.chop(QByteArray(R"(,{"field": "F"})").size());
    EXPECT_TRUE(readReportDefinition(R"({"title": "T", "tables": [{"alias": "a"}], "columns": [)" + columns + "]}"));
}

TEST(ReportLines, NumbersAreTheFieldDividedWithTheColumnsDecimals)
{
    struct Case
    {
        qint64 units;
        int fromDecimals;
        int divisor;
        int decimals;
        const char *text;
    };
    // Units are the stored integer with fromDecimals implied places; the value is divided by
    // divisor and shown with decimals places. For example, 50000 with 2 places is 500.00, and
    // divided by 10000 it is 0.05, shown as 0.0500. The value 5 with 3 places is 0.005, which
    // rounds to 0.01. The value -1 with 3 places is -0.001, which rounds to zero and prints with
    // no sign.
    const Case cases[] = {
        {50000, 2, 10000, 4, "0.0500"},     // 500.00 m² in hectares
        {250000, 2, 1000, 3, "2.500"},      // 2500.00 m in kilometres
        {200000, 2, 1, 2, "2000.00"},
        {5, 3, 1, 2, "0.01"},               // half away from zero
        {-5, 3, 1, 2, "-0.01"},
        {-1, 3, 1, 2, "0.00"},              // no negative zero
        {7, 0, 1, 0, "7"},
        {123456789012345, 2, 1, 2, "1234567890123.45"},
        {1, 0, 3, 4, "0.3333"},
    };
    // Streaming the units and divisor into the failure message identifies which case failed.
    for (const Case &c : cases)
        EXPECT_EQ(report::scaledNumberText(c.units, c.fromDecimals, c.divisor, c.decimals), QString::fromLatin1(c.text))
            << c.units << " / " << c.divisor;
}
