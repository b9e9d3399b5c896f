#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tables {

// One dictionary table as readable text: a line of column names (the table's
// field names), then one row per line, cells separated by "|". Cells are
// trimmed; a cell in double quotes is taken as it stands (for leading blanks).
// Lines that begin with "#" and blank lines are skipped. UTF-8.
struct DictionaryText
{
    QStringList columns;      // upper case
    QList<QStringList> rows;  // as many cells as columns

    // The cell of a row under a column (without case); empty when there is no such column.
    QString cell(const QStringList &row, const QString &column) const;

    // Reads a file; none with the reason (file, line) when it cannot be read or
    // a row has another number of cells than the header.
    static std::optional<DictionaryText> read(const QString &hostPath, QString *error = nullptr);
};

} // namespace tables
