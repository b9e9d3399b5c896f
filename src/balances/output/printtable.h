#pragma once

#include "balances/services/schemaevaluation.h"

#include <QList>
#include <QString>

#include <memory>

namespace xbase {
class Table;
}

namespace balances {

// Writes the schema page's print list into the print table at that path
// ("FLPR.DBF" in the work folder), made anew with one field F C250: one record
// per entry, in order, holding (level - 1) tabs and the entry's text, cut at
// 250 characters. The table stays open (shared) in the handle returned, so
// that no other workstation can make it anew before the report has opened it
// too. Null when it cannot be made or written: what stands there then is not
// this list and must not be printed; the trace says why.
std::unique_ptr<xbase::Table> writePrintTable(const QString &path, const QList<PrintEntry> &entries);

} // namespace balances
