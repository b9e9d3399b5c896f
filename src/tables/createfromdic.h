#pragma once

#include <QString>

// Creates an empty table with the dictionary's structure for a name
// (default: the table's name without folder, extension and a trailing "_NEW"),
// with the memo file of the driver when a field is a memo. A name without "\"
// lies in the work folder. False when the dictionary does not list the name
// or the table cannot be created (an existing table is never replaced).
bool CREATEFROMDIC(const QString &table, const QString &driver = QStringLiteral("DBFCDX"),
                   const QString &dictionaryName = {});
