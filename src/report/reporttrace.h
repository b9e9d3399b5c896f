#pragma once

#include <QLoggingCategory>

namespace report {

// The trace of the report engine: why a report did not load or print.
Q_DECLARE_LOGGING_CATEGORY(lcReport)

} // namespace report
