#pragma once

#include "xbase/fielddef.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Small designation tables for the profile update and the reconciliation:
// made from rows of values by field name, read back as text.
namespace designationtest {

// One record: field name -> value (text, number, bool).
using Row = QVariantMap;

// One record read back: field name -> its text (trimmed; numbers as written,
// logical values "T" or "F", memo texts whole).
using Record = QMap<QString, QString>;

// Creates a table (Windows-form path) with the fields and the rows, without index.
void makeTable(const QString &path, const QList<xbase::FieldDef> &fields, const QList<Row> &rows);

// Every record of a table, in record order.
QList<Record> records(const QString &path);

// The records whose CODE_NR, trimmed, is the key (case counts).
QList<Record> recordsWithKey(const QString &path, const QString &key);

// The names of a table's fields, in order.
QStringList fieldNames(const QString &path);

// The names of structure rows, in order.
QStringList namesOf(const QList<xbase::FieldDef> &fields);

} // namespace designationtest
