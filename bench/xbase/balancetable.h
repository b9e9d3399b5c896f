#pragma once

#include "xbase/fielddef.h"

#include <QList>
#include <QString>

// What the table-layer benchmarks share: the balance table they work on and
// the scratch drive it lives on.
namespace xbasebench {

// The structure of a balance table of areas.
extern const QList<xbase::FieldDef> kBalanceFields;

// The host folder of the scratch drive B:, mapped and made current on first use.
QString scratchFolder();

// The object handle of row i, in the hexadecimal form the drawing side writes.
QString handleOf(int i);

} // namespace xbasebench
