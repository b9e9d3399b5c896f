#pragma once

#include "xbase/fielddef.h"

#include <QList>
#include <QString>

namespace balances {

// Makes a table of the given structure in the current folder (the work folder)
// when it is missing, so that its server can open it; returns the name.
QString ensureSchemaTable(const QString &name, const QList<xbase::FieldDef> &structure);

} // namespace balances
