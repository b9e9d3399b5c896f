#pragma once

#include "xbase/fielddef.h"
#include "xbase/orderset.h"
#include "xbase/table.h"

#include <QList>
#include <QString>

#include <optional>

// The server of the counter table AUTOINC.DBF: one record per named counter,
// SEARCHKEY (C 10) the name and COUNTER (N 10) the next number to give, with
// the order AUTOINC on UPPER(SEARCHKEY). A missing table is created and a
// missing index rebuilt when the server opens.
class dbAutoInc : public xbase::Table
{
    Q_OBJECT

public:
    // The counter table of the current folder (the work folder), shared.
    explicit dbAutoInc(QObject *parent = nullptr);

    // The counter table at a path (with or without ".DBF"), shared or not (no
    // value: the run-time default), read-only or not, driver "DBFCDX" or "DBFNTX".
    dbAutoInc(const QString &file, std::optional<bool> shared, bool readOnly, const QString &driver,
              QObject *parent = nullptr);

    // The fields of the counter table, in order.
    static QList<xbase::FieldDef> structure();

    // The order of the counter table.
    static xbase::OrderDeclaration order();

    // Goes to the counter whose name begins with the text (without case); false,
    // at the end of the file, when there is none.
    bool Seek(const QString &key);

    // Adds a blank record that becomes current.
    void Append() { append(); }

    // Puts SEARCHKEY (text) or COUNTER (number) into the current record.
    void FieldPut(QStringView field, const QVariant &value) { setValue(field, value); }

    // Writes pending changes to the file.
    void Commit() { commit(); }

    // Writes a pending change of the current record and closes the table.
    void Close() { close(); }

    // The next number of the named counter, different from every number given
    // before for that name by any handle or process: the counter's record is
    // locked while it is counted up and let go at once after. A counter that
    // does not exist yet is created (under the file lock) and gives 1. Locks
    // others hold are waited for in turn; when the wait reaches 10 seconds on
    // the process clock, the table layer's lock error is raised.
    int NewID(const QString &key);
};

// The next number of the named counter from the counter table the start opened
// (the global object "DBZAEHLER"), or from one opened for this call when there
// is none.
int NewID(const QString &key);
