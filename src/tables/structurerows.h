#pragma once

#include "tables/server/tabledriver.h"

#include "xbase/fielddef.h"
#include "xbase/memoformat.h"

#include <QList>
#include <QString>

// Helpers for structure rows as the dictionary gives them (names padded).

namespace tables {

// The name by which fields and tables are matched: trimmed and upper case.
QString matchName(const QString &name);

// The rows with their names trimmed and upper case, ready for creating a table.
QList<xbase::FieldDef> creatableRows(const QList<xbase::FieldDef> &rows);

// The kind in which values pass between fields: 'C' for text (C, M), 'N' for
// numbers (N, F), the type itself otherwise.
char fieldKind(char type);

// Whether any row is a memo field (type "M").
bool hasMemoField(const QList<xbase::FieldDef> &rows);

// The memo file a driver gives a new table: FPT for "DBFCDX", DBT for "DBFNTX".
xbase::MemoFormat memoFormatFor(TableDriver driver);

// The extension of a memo file: ".FPT" or ".DBT"; empty for none.
QString memoExtension(xbase::MemoFormat format);

} // namespace tables
