#pragma once

#include <QHash>
#include <QString>

namespace xbase {

class DbfHeader;

// The long field names of a Visual FoxPro table that belongs to a database
// container. The container, a table of objects, lists each table's fields
// under their long names in the order of the table's own fields; the keys
// and conditions of the table's index tags use those names. Upper-case long
// name -> field position (1-based). Empty when the table names no container,
// or the container is not beside the table (its backlink is relative to the
// table's folder), cannot be read or does not list the table's fields; why
// is traced.
QHash<QString, int> containerFieldNames(const QString &tableWindowsName, const DbfHeader &header);

} // namespace xbase
