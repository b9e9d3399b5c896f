#pragma once

#include <QLoggingCategory>

namespace spreadsheet {

// The trace of the spreadsheet stand-in.
Q_DECLARE_LOGGING_CATEGORY(lcSpreadsheet)

} // namespace spreadsheet
