#pragma once

#include "tables/tablerebuild.h"

#include "xbase/fielddef.h"

#include <QList>
#include <QString>

#include <functional>

namespace tables {

// Brings one table to the structure its dictionary entry gives.
//
// The table is upgraded when a field of the dictionary is missing or differs
// in type, width or decimals; a table that only has fields the dictionary does
// not list stays as it is. The new table has the dictionary's fields in
// dictionary order, followed by the table's own fields the dictionary does not
// list, so no column is dropped. Every record, deleted ones included, is carried
// over field by field by name; a value that would be cut or changed by its new
// definition refuses the upgrade. New fields get the dictionary's default,
// shown in the progress dialog and the shell's status bar.
//
// The old table is opened exclusively, else the upgrade reports and leaves it.
// The new table and memo file are written under the names <table>_New; the old
// pair is copied to <table>.BAK and <table>.BA1; then both new files are moved
// into place. Any failure leaves the original pair as it was and removes the
// _New files; the warning "Datenprüfung" names the table. After every run that
// wrote a new table, the table's index file (<table>.CDX or .NTX) is erased, so
// that its orders are rebuilt at the next open.
class StructureUpgrade
{
public:
    // Renames a file over another; false when it fails.
    using FileMove = tables::FileMove;

    // The upgrade of a table (a name with or without folder and ".DBF"; without
    // folder in the current folder) with its driver ("DBFCDX", "DBFNTX") by the
    // dictionary entry of a name (empty: the table's own name).
    StructureUpgrade(QString file, QString driver = QStringLiteral("DBFCDX"), QString dictionaryName = {});

    // Replaces the way files are moved into place (tests inject failures).
    void setFileMove(FileMove move) { mMove = std::move(move); }

    // Runs the upgrade: true when the table matched its entry or was upgraded.
    bool run();

    // The last run added at least one field.
    bool changed() const { return mChanged; }

private:
    struct Plan;
    Plan plan(const QList<xbase::FieldDef> &tableRows, const QList<xbase::FieldDef> &dictionaryRows) const;

    QString mFile;
    QString mDriver;
    QString mDictionaryName;
    FileMove mMove;
    bool mChanged = false;
};

} // namespace tables
