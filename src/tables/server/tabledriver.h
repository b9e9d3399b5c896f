#pragma once

#include <QString>

namespace tables {

// The table drivers the servers name: compound index (.CDX) with FPT memo, or
// one index file per order (.NTX) with DBT memo.
enum class TableDriver { Cdx, Ntx };

// The driver of a name ("DBFCDX", "DBFNTX", any letter case); an unknown name
// raises an argument error of the table layer.
TableDriver parseTableDriver(const QString &name);

// The index-file extension of a driver: ".CDX" or ".NTX".
QString indexExtension(TableDriver driver);

} // namespace tables
