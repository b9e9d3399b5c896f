/*
 * Builds and reads small xbase tables for the designation tests. makeTable creates a table from
 * field definitions and appends each row, filled by field name. records reads every record back as
 * a map from field name to text. recordsWithKey filters those maps by CODE_NR, and fieldNames and
 * namesOf reduce a structure to its field names. Because every value comes back as text, tests
 * compare whole records with plain strings.
 */
#include "designationfixture.h"

#include "xbase/createtable.h"
#include "xbase/table.h"


namespace designationtest {

void makeTable(const QString &path, const QList<xbase::FieldDef> &fields, const QList<Row> &rows)
{
    xbase::createTable(path, fields);
    xbase::Table table;
    // The table is opened unshared. Each row is appended, filled from its map and saved before the
    // next row starts.
    table.open(path, xbase::OpenOptions().setShared(false));
    for (const Row &row : rows) {
        table.append();
        // The row's keys name the fields it sets. A row need not name every field; the others keep
        // what the append gave them.
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            table.setValue(it.key(), it.value());
        table.save();
    }
    table.close();
}

QList<Record> records(const QString &path)
{
    QList<Record> result;
    xbase::Table table;
    table.open(path, xbase::OpenOptions().setReadOnly());
    // Records are visited in table order, from the top until end of file.
    for (table.goTop(); !table.isEof(); table.skip(1)) {
        Record record;
        // Field positions run from 1 to fieldCount inclusive.
        for (int pos = 1; pos <= table.fieldCount(); ++pos) {
            const xbase::FieldDef &field = table.field(pos);
            const QVariant value = table.valueTrimmed(pos);
            QString text;
            switch (field.type) {
            case 'N':
                // A numeric field with blank raw text reads back as an empty string, so an unset
                // number differs from 0. Any other number is printed with QString::number: 100.00
                // in WERT1 reads as "100" and 11.50 as "11.5".
                text = table.rawValue(pos).trimmed().isEmpty() ? QString() : QString::number(value.toDouble());
                break;
            case 'L':
                text = value.toBool() ? QStringLiteral("T") : QStringLiteral("F");
                break;
            default:
                text = value.toString();
            }
            record.insert(field.name, text);
        }
        result.append(record);
    }
    return result;
}

QList<Record> recordsWithKey(const QString &path, const QString &key)
{
    QList<Record> result;
    for (const Record &record : records(path)) {
        // The comparison is exact against the trimmed text of CODE_NR, so "AB100" does not select
        // a record stored as "ab100".
        if (record.value(QStringLiteral("CODE_NR")) == key)
            result.append(record);
    }
    return result;
}

QStringList fieldNames(const QString &path)
{
    xbase::Table table;
    table.open(path, xbase::OpenOptions().setReadOnly());
    // The structure comes from the opened table itself, not from the dictionary.
    return namesOf(table.structure());
}

QStringList namesOf(const QList<xbase::FieldDef> &fields)
{
    QStringList names;
    for (const xbase::FieldDef &field : fields)
        names.append(field.name);
    return names;
}

} // namespace designationtest
