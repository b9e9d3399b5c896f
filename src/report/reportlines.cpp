/*
 * Turns the rows of a report's first table into ReportLine values. Each row gives one line of
 * formatted cells; a change of the group field adds the previous group's sum line and the new
 * group's heading, and a total line comes at the end. Numbers are carried as integer units of the
 * field's decimals (12.34 with 2 decimals is 1234), so sums add up exactly. scaledNumberText
 * formats them with 128-bit arithmetic, rounding half away from zero. missingFields lets a caller
 * check the fields before reading.
 */
#include "report/reportlines.h"

#include "xbase/table.h"

#include <QScopeGuard>

#include <cmath>
#include <optional>

namespace report {

namespace {

bool isNumber(const xbase::FieldDef &field)
{
    // Types N and F are numeric; every other field is read as text.
    return field.type == 'N' || field.type == 'F';
}

__int128 powerOfTen(int exponent)
{
    // An exponent of zero or less gives 1.
    __int128 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// A column as the walk reads it: the field's position and its kind.
struct ColumnReader
{
    int pos = 0;
    bool number = false;
    int fieldDecimals = 0;
};

qint64 unitsOf(const xbase::Table &table, const ColumnReader &reader)
{
    const double value = table.numberAt(reader.pos);
    // Scales to integer units of the field's decimals: 12.34 with 2 decimals becomes 1234.
    const double scaled = std::round(value * double(powerOfTen(reader.fieldDecimals)));
    // A field of at most 20 digits cannot hold more, but a damaged one may read anything.
    return std::isfinite(scaled) && std::fabs(scaled) < 1e18 ? qint64(scaled) : 0;
}

int decimalsOf(const ReportColumn &column, const ColumnReader &reader)
{
    // A column's own count of decimals wins; -1 keeps the field's.
    return column.decimals < 0 ? reader.fieldDecimals : column.decimals;
}

} // namespace

QString scaledNumberText(qint64 units, int fromDecimals, int divisor, int decimals)
{
    // value = units / 10^from / divisor, printed with decimals places.
    const __int128 numerator = __int128(units) * powerOfTen(decimals);
    // With 1234 units at 2 decimals, divisor 1 and 1 decimal, the numerator is 12340 and the
    // denominator is 100.
    const __int128 denominator = __int128(divisor) * powerOfTen(fromDecimals);
    __int128 magnitude = (numerator < 0 ? -numerator : numerator);
    // Rounds half away from zero on the magnitude: (24680 + 100) / 200 = 123, so the text is
    // "12.3". With 125 units, (2500 + 100) / 200 = 13, so the text is "1.3".
    magnitude = (2 * magnitude + denominator) / (2 * denominator);
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0);
    if (decimals > 0) {
        // Pads with zeros so that a digit stands before the point: 5 units at 2 decimals becomes
        // "005" and then "0.05".
        while (digits.size() <= decimals)
            digits.prepend(u'0');
        digits.insert(digits.size() - decimals, u'.');
    }
    bool zero = true;
    for (const QChar c : digits)
        zero = zero && (c == u'0' || c == u'.');
    // A negative value that rounds to all zeros prints without a sign, as "0.00" rather than
    // "-0.00".
    return numerator < 0 && !zero ? u'-' + digits : digits;
}

QStringList missingFields(const ReportDefinition &definition, const xbase::Table &table)
{
    QStringList missing;
    // A field position of 0 means the table has no such field; each missing name is listed once.
    for (const ReportColumn &column : definition.columns)
        if (table.fieldPos(column.field) == 0 && !missing.contains(column.field))
            missing.append(column.field);
    if (definition.group && table.fieldPos(definition.group->field) == 0 && !missing.contains(definition.group->field))
        missing.append(definition.group->field);
    return missing;
}

QList<ReportLine> readReportLines(const ReportDefinition &definition, xbase::Table &table)
{
    const qsizetype columnCount = definition.columns.size();
    QList<ColumnReader> readers;
    for (const ReportColumn &column : definition.columns) {
        const int pos = table.fieldPosRequired(column.field);
        const xbase::FieldDef &field = table.field(pos);
        readers.append({pos, isNumber(field), field.decimals});
    }
    // A position of 0 means there is no grouping.
    const int groupPos = definition.group ? table.fieldPosRequired(definition.group->field) : 0;

    QList<ReportLine> lines;
    // Sums are kept in units of each field's decimals, like the row values.
    QList<qint64> groupSums(columnCount, 0);
    QList<qint64> totals(columnCount, 0);
    const auto sumLine = [&](ReportLine::Kind kind, const QString &caption, const QList<qint64> &sums) {
        ReportLine line{kind, QStringList(columnCount), QList<int>(columnCount, 0)};
        for (qsizetype c = 0; c < columnCount; ++c) {
            const ReportColumn &column = definition.columns[c];
            if (column.sum && readers[c].number)
                line.cells[c] = scaledNumberText(sums[c], readers[c].fieldDecimals, column.divisor, decimalsOf(column, readers[c]));
        }
        // The caption overwrites the first column, so a sum in column 0 never shows on a sum line.
        line.cells[0] = caption;
        lines.append(line);
    };
    const auto withValue = [](const QString &pattern, const QString &value) {
        return QString(pattern).replace(QStringLiteral("{value}"), value);
    };

    std::optional<QString> group;
    const auto closeGroup = [&] {
        // On the first group change there is no group yet, so no sum line comes; the sums are
        // reset in every case.
        if (group && !definition.group->sumCaption.isEmpty())
            sumLine(ReportLine::Kind::GroupSum, withValue(definition.group->sumCaption, *group), groupSums);
        groupSums.fill(0);
    };

    table.suspendNotification();
    // The guard resets notification when the walk ends, also if reading a row throws.
    const auto resume = qScopeGuard([&table] { table.resetNotification(); });
    for (table.goTop(); !table.isEof(); table.skip()) {
        if (groupPos) {
            const QString value = table.value(groupPos).toString().trimmed();
            // Values are compared after trimming and with case counting. The first row always
            // starts a group and gets its heading.
            if (!group || *group != value) {
                closeGroup();
                group = value;
                if (!definition.group->heading.isEmpty())
                    lines.append({ReportLine::Kind::GroupHeading, {withValue(definition.group->heading, value)}, {0}});
            }
        }
        ReportLine line{ReportLine::Kind::Row, QStringList(columnCount), QList<int>(columnCount, 0)};
        for (qsizetype c = 0; c < columnCount; ++c) {
            const ReportColumn &column = definition.columns[c];
            const ColumnReader &reader = readers[c];
            if (reader.number) {
                const qint64 units = unitsOf(table, reader);
                line.cells[c] = scaledNumberText(units, reader.fieldDecimals, column.divisor, decimalsOf(column, reader));
                // Every number column is summed, but sumLine prints only the columns marked sum.
                groupSums[c] += units;
                totals[c] += units;
                continue;
            }
            QString text = table.value(reader.pos).toString();
            if (column.indent) {
                int tabs = 0;
                // Leading tabs are counted before trimming: "\t\tZins" gets indent 2 and the text
                // "Zins".
                while (tabs < text.size() && text.at(tabs) == u'\t')
                    ++tabs;
                line.indents[c] = tabs;
                text = text.mid(tabs);
            }
            line.cells[c] = text.trimmed();
        }
        lines.append(line);
    }
    // Closes the last group, so its sum line also comes after the final row.
    closeGroup();
    if (!definition.totalCaption.isEmpty())
        sumLine(ReportLine::Kind::Total, definition.totalCaption, totals);
    // Leaves the table at its first row.
    table.goTop();
    return lines;
}

} // namespace report
