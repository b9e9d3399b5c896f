#pragma once

#include "tables/server/tabledriver.h"

#include "xbase/fielddef.h"
#include "xbase/orderset.h"

#include <QList>
#include <QString>

#include <optional>

namespace xbase {
class Table;
}

namespace tables {

// Opens the table of a server with the four arguments every server takes:
// file (with or without folder and ".DBF"), shared (no value: the run-time
// default), read-only, and driver; with it the index files of the driver (the
// production index "<table>.CDX" when present) and of the declared orders.
// A missing, damaged or foreign index file is built from the declared orders,
// a declared order missing from its file is added to it, and the first order
// controls (without declarations: the first order of the first index file).
// Whatever keeps the table from opening reaches the error handler once as the
// open error of the table layer (sub-system "BASE", code 21, naming the file),
// which is then thrown. Damage the open reported without failing (a damaged
// table opens read-only) reaches the handler as it was reported.
void openServerTable(xbase::Table &table, const QString &file, std::optional<bool> shared, bool readOnly,
                     TableDriver driver, const QList<xbase::OrderDeclaration> &orders);

// The full Windows-form path of a server's table file: absolute, ".DBF" added
// when the name has no extension.
QString serverTablePath(const QString &file);

// Creates the table of a server that makes its own table when it is missing
// (file as for openServerTable), with the given fields. Returns the file, so
// that a server's constructor can pass it on to its base. A table that cannot
// be created is left to the open that follows, which reports it; of several
// processes that create it at the same moment one makes it and the others
// open that one.
QString createMissingTable(const QString &file, const QList<xbase::FieldDef> &structure);

} // namespace tables
