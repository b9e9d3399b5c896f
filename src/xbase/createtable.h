#pragma once

#include "xbase/fielddef.h"
#include "xbase/memoformat.h"

#include <QList>
#include <QString>

#include <functional>

namespace xbase {

// How createTable() makes a table.
struct CreateOptions
{
    MemoFormat memo = MemoFormat::Fpt; // memo file for M fields: Fpt (table 0xF5) or DbtIII (0x83)
    bool replace = false;              // an existing table is replaced only when asked
};

// A file of a new table's name that no table owned (a memo or index file left
// behind): kept under another name, never taken over by the new table.
struct KeptFile
{
    QString file;   // Windows-form path it had
    QString keptAs; // Windows-form path it has now
};

// Creates an empty table (and its memo file when a field is M) at a
// Windows-form path from structure rows {name, type, length, decimals}.
// Types C (1..254), N and F (1..20, decimals up to 15 and at most length - 2),
// D (8), L (1), M (10); names of up to 10 letters, digits and underscores that
// begin with a letter, stored upper case. Invalid rows, duplicate names, an
// existing file without replace, and a table that is open anywhere raise an
// error naming the table and the fault; nothing is written then. The header
// names Windows-1252 (language driver 0x03).
//
// Several processes may create the same table at once: creations in one
// folder take turns, and each file is written under a temporary name and
// linked into place with exclusive create, memo file first, so that one
// process makes the table and the others find it there ("gibt es schon").
// A memo or index file of the new table's name that is there without its
// table is kept as "<name>.BAK" (numbered when that is taken), traced,
// reported (setKeptFileReporter) and returned.
QList<KeptFile> createTable(const QString &path, const QList<FieldDef> &fields, const CreateOptions &options = {});

// Receives each file that a creation kept aside, with the new table's path:
// the program writes it to its activity log, whoever created the table.
using KeptFileReporter = std::function<void(const QString &table, const KeptFile &kept)>;

// Installs the receiver for the whole process; an empty one removes it.
void setKeptFileReporter(KeptFileReporter reporter);

} // namespace xbase
