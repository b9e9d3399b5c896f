#pragma once

#include <QString>

// Brings a table to the structure of its dictionary entry (see
// tables::StructureUpgrade): the table (with or without ".DBF"), its driver
// and the dictionary name (default: the table's own name). True when the table
// matched its entry or was upgraded; changed, when given, tells whether fields
// were added.
bool CHKSTRUCFROMDIC(const QString &file, const QString &driver = QStringLiteral("DBFCDX"),
                     const QString &dictionaryName = {}, bool *changed = nullptr);
