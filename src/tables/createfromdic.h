#pragma once

#include <QString>

// Creates an empty table with the dictionary's structure for a name
// (default: the table's name without folder, extension and a trailing "_NEW"),
// with the memo file of the driver when a field is a memo. A name without "\"
// lies in the work folder. False when the dictionary does not list the name
// or the table cannot be created (an existing table is never replaced).
bool CREATEFROMDIC(const QString &table, const QString &driver = QStringLiteral("DBFCDX"),
                   const QString &dictionaryName = {});

namespace tables {

// The path of the work folder's table of a dictionary name (without folder and
// extension), the table created empty from the dictionary when it is missing.
// A table that cannot be created is left to the open that follows, which
// reports it; of several processes that create it at once one makes it.
QString dictionaryTableInWorkFolder(const QString &name);

} // namespace tables
