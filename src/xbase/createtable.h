#pragma once

#include "xbase/fielddef.h"
#include "xbase/memoformat.h"

#include <QList>
#include <QString>

namespace xbase {

// How createTable() makes a table.
struct CreateOptions
{
    MemoFormat memo = MemoFormat::Fpt; // memo file for M fields: Fpt (table 0xF5) or DbtIII (0x83)
    bool replace = false;              // an existing table is replaced only when asked
};

// Creates an empty table (and its memo file when a field is M) at a
// Windows-form path from structure rows {name, type, length, decimals}.
// Types C (1..254), N and F (1..20, decimals up to 15 and at most length - 2),
// D (8), L (1), M (10); names of up to 10 letters, digits and underscores that
// begin with a letter, stored upper case. Invalid rows, duplicate names, an
// existing file without replace, and a table that is open anywhere raise an
// error naming the table and the fault; nothing is written then. The header
// names Windows-1252 (language driver 0x03).
void createTable(const QString &path, const QList<FieldDef> &fields, const CreateOptions &options = {});

} // namespace xbase
