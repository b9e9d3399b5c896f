#pragma once

#include <QLoggingCategory>

namespace tables {

// The trace of the tables and the project register.
Q_DECLARE_LOGGING_CATEGORY(lcTables)

} // namespace tables
