#pragma once

#include "tables/server/orderspec.h"
#include "tables/server/tabledriver.h"

#include "xbase/table.h"

#include <QString>
#include <QVariant>

#include <optional>

// The base of every table server of the program: a handle on one table of the
// table layer, opened at construction, with field access by name, record save
// and delete, the notification of the windows bound to it (the table's
// notified() signal) and a fast mode for bulk updates. Navigation, seek, orders
// and locks are the table layer's own members.
//
// A table that cannot be opened raises the table layer's open error (sub-system
// "BASE", code 21, naming the file) through the installed error handler; the
// constructor then throws it on.
class MyServer : public xbase::Table
{
    Q_OBJECT

public:
    // Opens a table: a name with or without folder and ".DBF" (without folder:
    // the current folder, the work folder); shared, exclusive, or no value for
    // the run-time default (shared); read-only; driver "DBFCDX" or "DBFNTX".
    MyServer(const QString &file, std::optional<bool> shared = {}, bool readOnly = false,
             const QString &driver = QStringLiteral("DBFCDX"), QObject *parent = nullptr);

    // The driver the server was opened with.
    tables::TableDriver Driver() const { return mDriver; }

    // The value of a field of the current record (any letter case); the empty
    // value of its type at the end of the file.
    QVariant FieldGet(QStringView field) const { return value(field); }

    // Puts a value into a field of the current record.
    void FieldPut(QStringView field, const QVariant &value) { setValue(field, value); }

    // The field's text without its trailing blanks.
    QString FieldGetTrim(QStringView field) const { return valueTrimmed(field).toString(); }

    // Adds a blank record that becomes current.
    void Append() { append(); }

    // Writes the current record to the table.
    void SaveRecord() { save(); }

    // Deletes the current record.
    void DeleteRecord() { deleteRecord(); }
    void Delete() { deleteRecord(); }

    // Writes pending changes to the file.
    void Commit() { commit(); }

    // The number of records in the table, deleted ones included; the position stays.
    qint64 RECCOUNT() const { return recCount(); }

    // Bound windows hear nothing of moves and changes until the matching reset.
    void SuspendNotification() { suspendNotification(); }
    void ResetNotification() { resetNotification(); }

    // Fast mode for bulk updates: bound windows hear nothing until it ends; at
    // its end they are told once that the record changed. A second TurboEin or
    // a TurboAus outside the mode does nothing.
    void TurboEin();
    void TurboAus();

    // The fast mode is on.
    bool IsTurbo() const { return mTurbo; }

    // Closes the table; pending changes are written first.
    void Close() { close(); }

protected:
    // For the concrete servers: the same four arguments and the orders the
    // server declares.
    MyServer(const QString &file, std::optional<bool> shared, bool readOnly, const QString &driver,
             const tables::OrderSpecs &orders, QObject *parent = nullptr);

private:
    tables::TableDriver mDriver;
    bool mTurbo = false;
};
