#pragma once

#include "tables/server/tabledriver.h"

#include "xbase/fielddef.h"

#include <QList>
#include <QString>

#include <functional>

namespace xbase {
class Table;
}

namespace tables {

// Renames a file over another; false when it fails.
using FileMove = std::function<bool(const QString &from, const QString &to)>;

// The move that replaces its target, as a rebuild puts its files in place.
FileMove replacingMove();

// Why a rebuild did not take place. A silent refusal is not told to the user
// (the caller traces it); the table is as it was either way.
struct RebuildRefusal
{
    QString reason;
    bool silent = false;
};

// Carries the old table's records into the new one (both open exclusively,
// deleted records shown, the new one in bulk mode without notifications).
using RecordCarrier = std::function<void(xbase::Table &old, xbase::Table &fresh)>;

// Writes a table anew with another structure and puts it in place of the old
// one without ever leaving it incomplete. The old table must be open
// exclusively; it is closed afterwards. The new table and memo file are
// written under <table>_New, the carrier fills it, and it must then hold as
// many records as the old one; the old pair is copied to <table>.BAK and
// <table>.BA1; then the new table and its memo file are moved into place, and
// when the memo file cannot follow, the old table comes back from its copy.
// Any failure (a refusal, a table error, a count that differs) removes the
// _New files, leaves the old pair as it was and is thrown on (RebuildRefusal or
// kv::Error). Whenever the new table was written, the table's index file of
// the driver is erased, so that its orders are built anew at the next open.
void rebuildTable(xbase::Table &old, const QList<xbase::FieldDef> &structure, TableDriver driver,
                  const RecordCarrier &carry, const FileMove &move = replacingMove());

} // namespace tables
