/*
 * Defines the logging category that the header declares for this code.
 */
#include "platform/spreadsheet/spreadsheettrace.h"

namespace spreadsheet {

Q_LOGGING_CATEGORY(lcSpreadsheet, "korvanel.spreadsheet")

} // namespace spreadsheet
