/*
 * Defines the logging category that report-engine traces are written under.
 */
#include "report/reporttrace.h"

namespace report {

Q_LOGGING_CATEGORY(lcReport, "korvanel.report")

} // namespace report
