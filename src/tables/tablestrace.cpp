#include "tables/tablestrace.h"

namespace tables {

Q_LOGGING_CATEGORY(lcTables, "korvanel.tables")

} // namespace tables
