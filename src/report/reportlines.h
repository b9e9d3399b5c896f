#pragma once

#include "report/reportdefinition.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace xbase {
class Table;
}

namespace report {

// One line of a report's table, its cells as printed.
struct ReportLine
{
    enum class Kind { Row, GroupHeading, GroupSum, Total };

    Kind kind = Kind::Row;
    QStringList cells;     // one per column; a heading has its text in the first
    QList<int> indents;    // per column: the leading tabs taken from an indented cell
};

// Reads the report's lines from the table, from its first row in its current
// order to its end: one line per row, and with a group its heading before and
// its sum line after each run of rows that share the group field's value
// (trimmed, case counting), then the total. Texts stand trimmed (an indented
// cell loses its leading tabs to its indent); numbers as the field's value
// divided by the column's divisor with the column's decimals, rounded half
// away from zero, "." before the decimals and no thousands separator. Fields
// the definition names must be in the table (missingFields says which are not).
QList<ReportLine> readReportLines(const ReportDefinition &definition, xbase::Table &table);

// The fields of the definition's columns and group that the table lacks.
QStringList missingFields(const ReportDefinition &definition, const xbase::Table &table);

// The text of a count of units of 10^-fromDecimals divided by the divisor,
// with decimals places.
QString scaledNumberText(qint64 units, int fromDecimals, int divisor, int decimals);

} // namespace report
