#pragma once

#include "xbase/fielddef.h"

#include <QList>

// The dictionary's structure rows whose field the table lacks, in dictionary
// order. Names are compared whole, trimmed and in upper case: a table field
// NAME2 does not stand for a dictionary field NAME.
QList<xbase::FieldDef> GETNEWFIELDS(const QList<xbase::FieldDef> &dictionaryRows,
                                    const QList<xbase::FieldDef> &tableRows);
