#pragma once

#include "tables/server/tabledriver.h"

#include "xbase/orderset.h"
#include "xbase/table.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// The base of every table server of the program: a handle on one table of the
// table layer, opened at construction with its index files and its first order
// controlling, with field access by name, record save and delete, the
// notification of the windows bound to it (the table's notified() signal) and a
// fast mode for bulk updates. Navigation, locks and the orders (orders(): seek,
// set order, create order, relations) are the table layer's own members.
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

    // Fast mode for bulk updates (the table layer's bulk mode): bound windows
    // hear nothing until it ends, and are then told once that the record
    // changed; the index files are written at its end. A second TurboEin or a
    // TurboAus outside the mode does nothing.
    void TurboEin() { setBulkMode(true); }
    void TurboAus() { setBulkMode(false); }

    // The fast mode is on.
    bool IsTurbo() const { return isBulkMode(); }

    // Closes the table; pending changes are written first.
    void Close() { close(); }

    // Copies the visible records, all from the top of the controlling order
    // or count records from the current one, with their memo texts into a new
    // table at target of the same structure; an existing table and memo file
    // of that name are replaced, no index file is written, the position stays.
    // False when it failed; the error has passed the error handler.
    bool CopyDB(const QString &target, std::optional<qint64> count = {});

protected:
    // For the concrete servers: the same four arguments and the orders the
    // server declares, in creation order (the first controls after opening);
    // missing ones are built when the table opens.
    MyServer(const QString &file, std::optional<bool> shared, bool readOnly, const QString &driver,
             const QList<xbase::OrderDeclaration> &orders, QObject *parent = nullptr);

private:
    tables::TableDriver mDriver;
};
