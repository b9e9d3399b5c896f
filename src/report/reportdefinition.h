#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace report {

// One table a report reads: the name the caller gives it (alias), the table
// file read when the caller names none, and the order its rows come in (none:
// record order) with the key that builds the order where its index lacks it.
struct ReportTable
{
    QString alias;
    QString file;     // Windows-form, relative to the data location; may be empty
    QString order;    // empty: record order
    QString orderKey; // key expression of the order
};

enum class ColumnAlignment { Left, Right, Center };

// One column of the report's table: a field of the first table, or that
// field divided by a constant; numbers with a fixed count of decimals.
struct ReportColumn
{
    QString field;
    QString caption;
    int divisor = 1;   // the value printed is the field's value divided by it
    int width = 10;    // share of the line, relative to the other columns
    ColumnAlignment alignment = ColumnAlignment::Left;
    int decimals = -1; // of a number field's text; -1: the field's own
    bool sum = false;  // summed in the group lines and the total
    bool indent = false; // leading tabs become indentation; a line without one is bold
};

// Rows that share the value of a field (trimmed, case counting) form a
// group: a heading before it and a sum line after it, each a text in which
// "{value}" stands for that value; either may be empty.
struct ReportGroup
{
    QString field;
    QString heading;
    QString sumCaption;
};

// A report definition file (".rpt"): a JSON object of our own layout.
struct ReportDefinition
{
    QString title;                   // the heading of every page
    bool landscape = false;          // A4 across, for many columns
    QList<ReportTable> tables;       // the first is the one whose rows are printed
    QList<ReportColumn> columns;
    std::optional<ReportGroup> group;
    QString totalCaption;            // empty: no total line
};

// The most a definition file may hold; a larger one is refused unread.
inline constexpr qint64 kMaxDefinitionBytes = 64 * 1024;

// Reads a definition from the bytes of its file; nothing, with the reason in
// error, when they are not one (too large, not JSON, a value out of bounds).
std::optional<ReportDefinition> readReportDefinition(const QByteArray &bytes, QString *error = nullptr);

} // namespace report
