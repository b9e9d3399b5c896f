#pragma once

#include "tables/server/orderspec.h"
#include "tables/server/tabledriver.h"

#include <QString>

#include <optional>

namespace xbase {
class Table;
}

namespace tables {

// Opens the table of a server with the four arguments every server takes:
// file (with or without folder and ".DBF"), shared (no value: the run-time
// default), read-only, and driver. The table layer raises its open error
// (sub-system "BASE", code 21, naming the file) when the table cannot be opened.
void openServerTable(xbase::Table &table, const QString &file, std::optional<bool> shared, bool readOnly,
                     TableDriver driver, const OrderSpecs &orders);

// The full Windows-form path of a server's table file: absolute, ".DBF" added
// when the name has no extension.
QString serverTablePath(const QString &file);

} // namespace tables
