#pragma once

#include <QString>

#include <optional>

namespace xbase {
class Table;
}

namespace tables {

// Writes a copy of the source's visible records (all, or count from the
// current record on: xbase::copyTable) as the table at target, a Windows-form
// path, with its memo file beside it under target's name with the memo
// extension (".FPT", ".DBT") in place of target's own. Both are written under
// temporary names in target's folder and renamed over target and its memo
// file only when complete, so an existing pair is replaced whole or stays as
// it was. Refused when target or its memo file is a folder or a file of the
// source table itself. False, with the reason in German in why, when it did
// not succeed; errors of the table layer are not shown.
bool writeTableCopy(xbase::Table &source, const QString &target, std::optional<qint64> count, QString *why);

} // namespace tables
